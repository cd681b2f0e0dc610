#pragma once

// Fills the HUD's entries that the quest model answers (the HUD sits above it and includes it):
// the scene-arrival mediator's quest entries, the minimap's main-line NPC, the entries' task status
// and the disguise question of the chat bar, the entry buttons and the skill area.
void FillHudQuestNeighbours();
