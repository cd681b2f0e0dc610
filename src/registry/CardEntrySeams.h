#pragma once

// The HUD's first-recharge entry and card dot, answered by the card and first-recharge models,
// which sit below the HUD and may not include it.
void InstallCardEntrySeams();
