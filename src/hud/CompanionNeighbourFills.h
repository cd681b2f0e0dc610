#pragma once

// Fills the HUD's entries that the companion model answers (the HUD sits above it and includes
// it): the role widget's companion in battle, its shown level, its revive count-down, the red
// point and the three requests made once the widget is bound; the skill area's companion button
// and its skill icon; the growth entry's companion red point.
void FillHudCompanionNeighbours();
