#pragma once

// Fills the HUD's entries that the team model answers (the HUD sits above it and includes it): the
// acted flag of the skill buttons, the chat bar's follow and help entries, the panels' team mates,
// the main screen's team and the quests' question whether the player leads a team for a target.
void FillHudTeamSeams();
