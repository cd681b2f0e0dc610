#pragma once

// When the HUD registers: the entries of the HUD's seams that the subsystems below it answer (the
// world, combat, the skill model, the screens and the resource manager) and the requests the HUD
// sends for the models not built yet. What no built subsystem answers stays empty, which the HUD
// reads as absent.
void InstallHudNeighbours();
