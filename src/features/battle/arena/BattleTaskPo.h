#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One battlefield task. `award` holds merit values joined by "|" (the last non-empty one shows);
// `award1` to `award3` are the item awards of role levels 0-59, 60-79 and 80 or more, each with
// its tip; the progress shows as progress "/" `num` only when `showProcess` is 1.
struct BattleTaskPo : TableRecord<BattleTaskPo> {
    static constexpr StaticDataMapping Mapping{"BattleTask"};

#define BATTLE_TASK_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, desc)          \
    COLUMN(std::int32_t, type)         \
    COLUMN(std::int32_t, count)        \
    COLUMN(std::int32_t, num)          \
    COLUMN(std::int32_t, quality)      \
    COLUMN(std::string, award)         \
    COLUMN(std::string, award1)        \
    COLUMN(std::string, award2)        \
    COLUMN(std::string, award3)        \
    COLUMN(std::int32_t, showProcess)  \
    COLUMN(std::string, award1Desc)    \
    COLUMN(std::string, award2Desc)    \
    COLUMN(std::string, award3Desc)
    TABLE_COLUMNS(BATTLE_TASK_PO_COLUMNS)
#undef BATTLE_TASK_PO_COLUMNS
};
