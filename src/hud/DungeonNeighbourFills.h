#pragma once

// Fills the HUD's entries that the dungeon model answers (the HUD sits above it and includes it):
// the dungeon being played, the guard box's drawing, the spectator flag, the novice dungeon's shown level and power and the
// corridor's stage and floor.
void FillHudDungeonSeams();
