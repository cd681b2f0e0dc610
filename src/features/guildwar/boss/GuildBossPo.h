#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One boss of the guild lord ladder, in ladder order: its pictures and texts, the price of making it
// the guild's target, the kill and damage awards, the inspire price and cap, the fight's limits and
// the treasure waves that follow a kill.
struct GuildBossPo : TableRecord<GuildBossPo> {
    static constexpr StaticDataMapping Mapping{"GuildBoss"};

#define GUILD_BOSS_PO_COLUMNS(COLUMN)      \
    COLUMN(std::int32_t, sceneId)          \
    COLUMN(std::int32_t, maxPlayer)        \
    COLUMN(std::string, name)              \
    COLUMN(std::string, des)               \
    COLUMN(std::string, bossPic)           \
    COLUMN(std::string, rewardDes)         \
    COLUMN(std::string, openCost)          \
    COLUMN(std::string, award)             \
    COLUMN(std::string, quickAward)        \
    COLUMN(std::string, damageAward)       \
    COLUMN(std::int32_t, firstDownMail)    \
    COLUMN(std::string, inspireCost)       \
    COLUMN(std::int32_t, inspireLimit)     \
    COLUMN(std::int32_t, inspireBuffId)    \
    COLUMN(std::int32_t, monsterId)        \
    COLUMN(std::int32_t, startTime)        \
    COLUMN(std::int32_t, unlockTime)       \
    COLUMN(std::int32_t, failTime)         \
    COLUMN(std::int32_t, treasureId1)      \
    COLUMN(std::int32_t, treasureId2)      \
    COLUMN(std::int32_t, treasureNum)      \
    COLUMN(std::int32_t, treasureInterval) \
    COLUMN(std::int32_t, treasureFreshNum)
    TABLE_COLUMNS(GUILD_BOSS_PO_COLUMNS)
#undef GUILD_BOSS_PO_COLUMNS
};
