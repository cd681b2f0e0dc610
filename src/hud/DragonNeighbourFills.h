#pragma once

// Fills the HUD's entries that the dragon gate's model answers (the HUD sits above it and includes
// it): the model its battle info view reads, and the boss-health and team-progress requests it
// sends after a scene load.
void FillHudDragonNeighbours();
