#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/records/ItemVO.h"
#include "core/seam/Seam.h"

// What the dungeon flow asks of the subsystems above or beside it. An empty entry is a neighbour
// that is not there; each says what the dungeons then do.
struct DungeonSeams : SeamOwner<DungeonSeams> {
    // Closes the floating item tip when it is open; absent: a tip stays.
    Seam<void()> hideItemTip{this, "hideItemTip", Provider::ItemTips};
    // Opens the floating tip of an item row; absent: no tip.
    Seam<void(std::int32_t itemId)> showItemTip{this, "showItemTip", Provider::ItemTips};
    // Drops the pending finish condition of the quest that opened a dungeon screen; absent: the
    // condition stays until the quest itself moves on.
    Seam<void(std::int32_t taskId)> removeTaskFinishCondition{this, "removeTaskFinishCondition",
                                                              Provider::Quests};
    // Calls back the companion fighting beside the hero; absent: the companion stays.
    Seam<void()> recallFightingCompanion{this, "recallFightingCompanion", Provider::Companions};
    // The analytics service hears a dungeon started, passed or failed (the dungeon id as text, the
    // cause); absent: nothing is reported.
    Seam<void(const std::string& dungeon)> dungeonStart{this, "dungeonStart", Provider::Login};
    Seam<void(const std::string& dungeon)> dungeonPass{this, "dungeonPass", Provider::Login};
    Seam<void(const std::string& dungeon, const std::string& cause)> dungeonFail{this, "dungeonFail",
                                                                                 Provider::Login};
    // The start time of the robbery battle the battle-activity model holds; absent: 0, none.
    Seam<std::int32_t()> reachRobberyStartTime{this, "reachRobberyStartTime", Provider::BattleMessages};
    // Whether the guild's seven-days copy has its summary due, and clearing that; absent: never due.
    Seam<bool()> isShowSevenDaysReward{this, "isShowSevenDaysReward", Provider::Guild};
    Seam<void()> clearShowSevenDaysReward{this, "clearShowSevenDaysReward", Provider::Guild};
    // When the exit question closes: drops the pending finish condition of the quest that led into
    // the dungeon (when the id is positive), then that of the first ring quest held; absent: the
    // quest steps keep waiting.
    Seam<void(std::int32_t taskId)> releaseExitTasks{this, "releaseExitTasks", Provider::Quests};
    // The activity model hears the points of activity 5102 or 5103 and counts the answer; absent:
    // the hall keeps its own figures.
    Seam<void(std::int32_t activityId, std::int32_t points)> activityPointArrived{
        this, "activityPointArrived", Provider::Activity};
    // Today's runs of an activity the server reports open, none when it is not open or has no
    // record; the runs the table recommends, none without a row; the players it needs, 0 without a
    // row. Absent: none, none and 0.
    Seam<std::optional<std::int32_t>(std::int32_t activityId)> activityRunsWhenOpen{
        this, "activityRunsWhenOpen", Provider::Activity};
    Seam<std::optional<std::int32_t>(std::int32_t activityId)> activityRecommendTimes{
        this, "activityRecommendTimes", Provider::Activity};
    Seam<std::int32_t(std::int32_t activityId)> activityPlayerCount{this, "activityPlayerCount",
                                                                    Provider::Activity};
    // The first owned record of an item, in any place; absent: none.
    Seam<ItemVOPtr(std::int32_t itemId)> itemById{this, "itemById", Provider::Items};
};
