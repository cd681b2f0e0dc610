#pragma once

#include <string>

#include "core/data/TableRecord.h"

// A guild position (the id) and its title.
struct GuildPowerPo : TableRecord<GuildPowerPo> {
    static constexpr StaticDataMapping Mapping{"GuildPower"};
#define GUILD_POWER_PO_COLUMNS(COLUMN) COLUMN(std::string, name)
    TABLE_COLUMNS(GUILD_POWER_PO_COLUMNS)
#undef GUILD_POWER_PO_COLUMNS
};
