#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One guild task type: its name, its stars and its two reward names.
struct GuildTaskPo : TableRecord<GuildTaskPo> {
    static constexpr StaticDataMapping Mapping{"GuildTask"};

#define GUILD_TASK_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, taskType)    \
    COLUMN(std::string, name)         \
    COLUMN(std::int32_t, star)        \
    COLUMN(std::string, awardDes)     \
    COLUMN(std::string, award)
    TABLE_COLUMNS(GUILD_TASK_PO_COLUMNS)
#undef GUILD_TASK_PO_COLUMNS
};
