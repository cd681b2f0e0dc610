#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A seed of the guild plant field: its item, how long it grows and the monsters whose models
// show it growing and ripe.
struct GuildplantPo : TableRecord<GuildplantPo> {
    static constexpr StaticDataMapping Mapping{"Guildplant"};

#define GUILDPLANT_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)         \
    COLUMN(std::int32_t, itemId)      \
    COLUMN(std::int32_t, weight)      \
    COLUMN(std::int32_t, growTime)    \
    COLUMN(std::int32_t, rewardCount) \
    COLUMN(std::int32_t, stealLimit)  \
    COLUMN(std::string, stealCount)   \
    COLUMN(std::string, reward)       \
    COLUMN(std::int32_t, monsterId1)  \
    COLUMN(std::int32_t, monsterId2)
    TABLE_COLUMNS(GUILDPLANT_PO_COLUMNS)
#undef GUILDPLANT_PO_COLUMNS
};
