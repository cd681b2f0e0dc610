#pragma once

// The HUD's questions to the feature unlocks, answered from the unlock model the HUD sits above:
// the set-up walk, the unlock triggers, the growth fly-in, the entry groups and the level-reward
// button.
void InstallHudUnlockAnswers();
