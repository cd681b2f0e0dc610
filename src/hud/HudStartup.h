#pragma once

// When the HUD registers: the entries of the HUD's seams that the subsystems below it answer (the
// world, the screens and the resource manager). What no built subsystem answers stays empty, which
// the HUD reads as absent.
void InstallHudNeighbours();
