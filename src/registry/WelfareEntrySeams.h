#pragma once

// The HUD's welfare entry and the level-up popup's refresh, answered by the welfare model, which
// sits below the HUD and may not include it.
void InstallWelfareEntrySeams();
