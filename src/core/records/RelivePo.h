#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A revive way (the id goes out in 1104). type 2 makes the revive counts show; time above 0 counts
// the way down; manual 0 lets it be pressed at once; for the counted way, automatic 0 revives by
// itself when the count ends; color 1 gives the bright button.
struct RelivePo : TableRecord<RelivePo> {
    static constexpr StaticDataMapping Mapping{"Relive"};

#define RELIVE_PO_COLUMNS(COLUMN)       \
    COLUMN(std::int32_t, type)          \
    COLUMN(std::int32_t, reliveType)    \
    COLUMN(std::int32_t, reliveMap)     \
    COLUMN(std::string, relivePosition) \
    COLUMN(std::int32_t, time)          \
    COLUMN(std::int32_t, manual)        \
    COLUMN(std::int32_t, automatic)     \
    COLUMN(std::int32_t, color)         \
    COLUMN(std::string, name)
    TABLE_COLUMNS(RELIVE_PO_COLUMNS)
#undef RELIVE_PO_COLUMNS
};
