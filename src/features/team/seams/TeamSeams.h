#pragma once

// Fills every entry the subsystems below the team ask of the team model: the shared facts of
// membership, the world's follow check and teleport, the head bars, the acted flag of the skill
// buttons and the hero's path-finding, combat's health shares, the HUD's panels, chat bar and main
// screen, the task kit and the chat links.
void InstallTeamSeams();
