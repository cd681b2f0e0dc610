#pragma once

// Fills what the world scene asks of the race: a dropped path request ends the race's automatic
// run to its checkpoint.
void FillRaceSceneSeams();
