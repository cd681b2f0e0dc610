#pragma once

#include <cstdint>

#include "core/records/DungeonInfoVO.h"

// The dungeon model, so far only what other subsystems ask of it: whether the player is in the
// novice dungeon or a main-story one, the dungeon a quest is about to enter, and the dungeon the
// server last named with its state.
class MainDungeonProxy {
public:
    // A dungeon message of this state only updates the model.
    static constexpr std::int32_t kStateUpdate = 2;

    // The current scene is the one named by the first "|" field of system parameter 373.
    static bool isInNewBieDungeon();
    // Whether the current dungeon is a main-story one; until the dungeon flow is built no dungeon is.
    static bool IsCurMainDungeon();
    // The dungeon and quest set before entering, so that the dungeon's panels can let the quest go.
    static void SetDungeonInfo(const DungeonInfoVO& info);
    static const DungeonInfoVO& GetDungeonInfo();
    // The dungeon the player is in or entering, 0 when none, and its last state.
    static std::int32_t GetDungeonID();
    static std::int32_t GetDungeonState();
    static void SetDungeonState(std::int32_t dungeonId, std::int32_t state);
};
