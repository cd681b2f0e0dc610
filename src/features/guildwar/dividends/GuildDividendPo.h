#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One dividend milestone of a guild activity: the progress it needs and what it is worth.
struct GuildDividendPo : TableRecord<GuildDividendPo> {
    static constexpr StaticDataMapping Mapping{"GuildDividend"};

#define GUILD_DIVIDEND_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, gameSystemId)     \
    COLUMN(std::string, name)              \
    COLUMN(std::int32_t, lv)               \
    COLUMN(std::string, description)       \
    COLUMN(std::int32_t, taskConditionNum) \
    COLUMN(std::int32_t, awardDividend)
    TABLE_COLUMNS(GUILD_DIVIDEND_PO_COLUMNS)
#undef GUILD_DIVIDEND_PO_COLUMNS
};
