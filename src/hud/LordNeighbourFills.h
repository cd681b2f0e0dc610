#pragma once

// Fills the HUD's lord request with the lords model, which builds its list as it asks.
void FillHudLordNeighbours();
