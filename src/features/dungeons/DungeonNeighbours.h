#pragma once

#include <cstdint>
#include <string>

#include "core/seam/Seam.h"

// What the dungeon flow asks of the subsystems above or beside it. An empty entry is a neighbour
// that is not there; each says what the dungeons then do.
struct DungeonNeighbours : SeamOwner<DungeonNeighbours> {
    // Closes the floating item tip when it is open; absent: a tip stays.
    Seam<void()> hideItemTip{this, "hideItemTip", Provider::ItemTips};
    // Shows the item tip of an item row (the school challenge's reward); absent: no tip.
    Seam<void(std::int32_t itemId)> showItemTip{this, "showItemTip", Provider::ItemTips};
    // Calls back the companion fighting beside the hero; absent: the companion stays.
    // Drops the pending finish condition of the quest that opened a dungeon screen; absent: the
    // condition stays until the quest itself moves on.
    Seam<void(std::int32_t taskId)> removeTaskFinishCondition{this, "removeTaskFinishCondition",
                                                              Provider::Quests};
    Seam<void()> recallFightingCompanion{this, "recallFightingCompanion", Provider::Companions};
    // The analytics service hears a dungeon started, passed or failed (the dungeon id as text, the
    // cause); absent: nothing is reported.
    Seam<void(const std::string& dungeon)> dungeonStart{this, "dungeonStart", Provider::Login};
    Seam<void(const std::string& dungeon)> dungeonPass{this, "dungeonPass", Provider::Login};
    Seam<void(const std::string& dungeon, const std::string& cause)> dungeonFail{this, "dungeonFail",
                                                                                 Provider::Login};
    // The start time of the robbery battle the battle-activity model holds; absent: 0, none.
    Seam<std::int32_t()> reachRobberyStartTime{this, "reachRobberyStartTime", Provider::Battle};
    // Whether the guild's seven-days copy has its summary due, and clearing that; absent: never due.
    Seam<bool()> isShowSevenDaysReward{this, "isShowSevenDaysReward", Provider::Guild};
    Seam<void()> clearShowSevenDaysReward{this, "clearShowSevenDaysReward", Provider::Guild};
    // When the exit question closes: drops the pending finish condition of the quest that led into
    // the dungeon (when the id is positive), then that of the first ring quest held; absent: the
    // quest steps keep waiting.
    Seam<void(std::int32_t taskId)> releaseExitTasks{this, "releaseExitTasks", Provider::Quests};
};
