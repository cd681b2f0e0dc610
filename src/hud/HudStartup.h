#pragma once

// Once at start-up: the entries of the HUD's seam (MainUINeighbours) that the subsystems built so
// far can answer: the feature-unlock and genre-switch requests, the scene's hidden HUD rows and
// the cutscene state. What no built subsystem answers stays empty, which the HUD reads as absent.
void InstallHudNeighbours();
