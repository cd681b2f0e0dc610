#pragma once

#include "core/records/DungeonInfoVO.h"

// The dungeon model, so far only what other subsystems ask of it: whether the player is in the
// novice dungeon or a main-story one, and the dungeon a quest is about to enter.
class MainDungeonProxy {
public:
    // The current scene is the one named by the first "|" field of system parameter 373.
    static bool isInNewBieDungeon();
    // Whether the current dungeon is a main-story one; until the dungeon flow is built no dungeon is.
    static bool IsCurMainDungeon();
    // The dungeon and quest set before entering, so that the dungeon's panels can let the quest go.
    static void SetDungeonInfo(const DungeonInfoVO& info);
    static const DungeonInfoVO& GetDungeonInfo();
};
