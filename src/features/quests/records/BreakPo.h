#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// An unlock the level-rush screen of one task announces: the task id as decimal text, the icon as
// "atlas|sprite" and the name and description as "name|description".
struct BreakPo : TableRecord<BreakPo> {
    static constexpr StaticDataMapping Mapping{"Break"};

    // Every row of the level-rush task, in table order.
    static std::vector<const BreakPo*> RowsOfTask(std::int32_t taskId);

#define BREAK_PO_COLUMNS(COLUMN)   \
    COLUMN(std::string, breakTask) \
    COLUMN(std::string, breakIcon) \
    COLUMN(std::string, breakDes)
    TABLE_COLUMNS(BREAK_PO_COLUMNS)
#undef BREAK_PO_COLUMNS
};
