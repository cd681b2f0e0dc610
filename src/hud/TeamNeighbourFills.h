#pragma once

// Fills the HUD's entries that the team model answers (the HUD sits above it and includes it): the
// acted flag of the skill buttons, the chat bar's follow and help entries, the panels' team mates
// and the main screen's team.
void FillHudTeamNeighbours();
