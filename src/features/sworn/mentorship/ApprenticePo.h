#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A graduation task: the progress type it measures and the value that completes it; the row
// order is the order the info screen lists the tasks in.
struct ApprenticePo : TableRecord<ApprenticePo> {
    static constexpr StaticDataMapping Mapping{"ApprenticePo"};

#define APPRENTICE_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, taskType)    \
    COLUMN(std::int32_t, needValue)   \
    COLUMN(std::string, taskDescription)
    TABLE_COLUMNS(APPRENTICE_PO_COLUMNS)
#undef APPRENTICE_PO_COLUMNS
};
