#pragma once

// Fills what the dungeon screens ask of the activity model: the points answers of the dreamland
// and the ring-quest pass layer, today's runs and the table's figures of an activity.
void FillDungeonActivitySeams();
