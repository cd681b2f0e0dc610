/*
 * Describes one row of the GameSystem table through a single column list that TABLE_COLUMNS
 * expands into the record's body. Mapping ties the type to its table name, and the row id is not
 * among the listed columns.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One timed activity of the activity hall's table: when it runs, who may join, what it gives and
// how the hall shows it. The row id is the activity id.
struct GameSystemPo : TableRecord<GameSystemPo> {
    static constexpr StaticDataMapping Mapping{"GameSystem"};

// Each entry pairs a C++ type with a column name. Every line but the last needs its trailing
// backslash, and a // comment inside would swallow the entries after it. openWarn is an integer
// here but a string in GameSystemVO, so it needs converting between the two.
#define GAME_SYSTEM_PO_COLUMNS(COLUMN)     \
    COLUMN(std::string, name)              \
    COLUMN(std::string, icon)              \
    COLUMN(std::string, weekDay)           \
    COLUMN(std::string, openTime)          \
    COLUMN(std::int32_t, lastTime)         \
    COLUMN(std::string, tipTime)           \
    COLUMN(std::int32_t, pageType)         \
    COLUMN(std::int32_t, position)         \
    COLUMN(std::string, tipForbidSubtype)  \
    COLUMN(std::int32_t, friendlyPointAdd) \
    COLUMN(std::int32_t, friendlyPointMax) \
    COLUMN(std::int32_t, openLv)           \
    COLUMN(std::int32_t, openWarn)         \
    COLUMN(std::int32_t, tag)              \
    COLUMN(std::int32_t, recommendTimes)   \
    COLUMN(std::int32_t, livePoint)        \
    COLUMN(std::int32_t, resetMode)        \
    COLUMN(std::int32_t, maxTimes)         \
    COLUMN(std::int32_t, needPlayerNum)    \
    COLUMN(std::string, showAwardItem)     \
    COLUMN(std::int32_t, npcId)            \
    COLUMN(std::int32_t, teamTarget)       \
    COLUMN(std::int32_t, elfWordsId)       \
    COLUMN(std::int32_t, isLead)           \
    COLUMN(std::int32_t, isGuild)          \
    COLUMN(std::string, treasureDrop)      \
    COLUMN(std::string, descripe)          \
    COLUMN(std::int32_t, isCumulateAward)  \
    COLUMN(std::int32_t, tab)              \
    COLUMN(std::string, extraReward)       \
    COLUMN(std::string, pic)               \
    COLUMN(std::string, LivePointDescripe) \
    COLUMN(std::string, classification)
    // Must stand between the define and the undef, since the list is expanded here.
    TABLE_COLUMNS(GAME_SYSTEM_PO_COLUMNS)
#undef GAME_SYSTEM_PO_COLUMNS
};
