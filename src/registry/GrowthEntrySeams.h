#pragma once

// The HUD's growth entry asks the item model whether a worn piece can be refined, and the skill
// messages let the growth guide check after a level-up; neither side includes the other, so the
// registry joins them.
void InstallGrowthEntrySeams();
