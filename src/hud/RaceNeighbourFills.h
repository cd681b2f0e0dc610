#pragma once

// Fills the HUD's entries that the race model answers (the HUD sits above it and includes it):
// the model its race item reads, the records request and the current checkpoint's NPC.
void FillHudRaceNeighbours();
