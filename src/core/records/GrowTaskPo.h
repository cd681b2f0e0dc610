/*
 * Declares the growth task row from one column list, expanded by TABLE_COLUMNS into the members
 * that Fields() points to.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A growth task under a chapter subtitle.
struct GrowTaskPo : TableRecord<GrowTaskPo> {
    static constexpr StaticDataMapping Mapping{"GrowTask"};

// para1 is an integer while para2 and para3 are strings, so the three cannot be handled alike. The
// macro is undefined after use to keep its name out of including files.
#define GROW_TASK_PO_COLUMNS(COLUMN)       \
    COLUMN(std::int32_t, subtitlesId)      \
    COLUMN(std::string, name)              \
    COLUMN(std::string, icon)              \
    COLUMN(std::string, description)       \
    COLUMN(std::int32_t, taskcondition)    \
    COLUMN(std::int32_t, taskConditionNum) \
    COLUMN(std::int32_t, para1)            \
    COLUMN(std::string, para2)             \
    COLUMN(std::string, para3)             \
    COLUMN(std::string, strongerId)        \
    COLUMN(std::string, taskAward)         \
    COLUMN(std::string, subtitleAward)
    TABLE_COLUMNS(GROW_TASK_PO_COLUMNS)
#undef GROW_TASK_PO_COLUMNS
};
