#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TableRecord.h"

// A guild position (the id: 999 the leader, then 40, 30, 20, 10 in falling rank), its title and
// which rights it always holds or may never be given.
struct GuildPowerPo : TableRecord<GuildPowerPo> {
    static constexpr StaticDataMapping Mapping{"GuildPower"};

    void Load() override;

#define GUILD_POWER_PO_COLUMNS(COLUMN)      \
    COLUMN(std::string, name)               \
    COLUMN(std::string, fixedPower)         \
    COLUMN(std::string, initPower)          \
    COLUMN(std::string, optionalPower)      \
    COLUMN(std::string, forbidPower)        \
    COLUMN(std::int32_t, guildDividPercent) \
    COLUMN(std::int32_t, maxNum)
    TABLE_COLUMNS(GUILD_POWER_PO_COLUMNS)
#undef GUILD_POWER_PO_COLUMNS

    // The four lists read as right ids.
    std::vector<std::int32_t> fixedPowerList;
    std::vector<std::int32_t> initPowerList;
    std::vector<std::int32_t> optionalPowerList;
    std::vector<std::int32_t> forbidPowerList;

    // Right ids separated by "|"; empty pieces are skipped. A piece that is no int32 is a table
    // fault and throws std::invalid_argument naming it.
    static std::vector<std::int32_t> ParsePowerList(std::string_view text);
};
