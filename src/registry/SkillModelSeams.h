#pragma once

// The skill model answers the HUD (genres), the scene protocol (the
// table's cool-down changes) and the items (the current genre); the dungeon model answers whether
// the player is in the novice dungeon. None of them may include the other, so the registry joins
// them.
void InstallSkillModelSeams();
