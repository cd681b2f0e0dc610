#pragma once

// Fills the entries the quest model answers for the world, the kit, the role screens and the
// hero's controls.
void FillQuestSeams();
