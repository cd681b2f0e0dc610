#pragma once

#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A position of the guild position table; the guild subsystem reads the rest of its columns.
struct GuildPowerPo : TableRecord<GuildPowerPo> {
    static constexpr StaticDataMapping Mapping{"GuildPower"};

#define GUILD_POWER_PO_COLUMNS(COLUMN) COLUMN(std::string, name)
    TABLE_COLUMNS(GUILD_POWER_PO_COLUMNS)
#undef GUILD_POWER_PO_COLUMNS
};
