#pragma once

// The HUD's first-recharge entry and card dot, and the mall's card shop and card tab, answered by
// the card and first-recharge models, which sit below both and may include neither.
void InstallCardEntrySeams();
