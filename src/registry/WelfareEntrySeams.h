#pragma once

// The HUD's welfare entry and the level-up popup's refresh, and the item use's find-back check,
// answered by the welfare model and its find-back tab, which may include neither the HUD nor the
// items.
void InstallWelfareEntrySeams();
