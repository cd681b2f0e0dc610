#pragma once

// What the skill model answers below it: automatic battle's slots and cool-downs, the scene
// protocol's cool-down changes, the items' current genre, skill books and tips. The skills'
// registration calls both.
void FillAutoBattleSeams();
void FillSkillModelSeams();
