#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One fortune task's reward: its quality, the reward ("resource|amount", optionally ",item|count")
// and the items completing the whole group may yield ("id|id|...").
struct FortunePo : TableRecord<FortunePo> {
    static constexpr StaticDataMapping Mapping{"Fortune"};

#define FORTUNE_PO_COLUMNS(COLUMN)        \
    COLUMN(std::int32_t, quality)         \
    COLUMN(std::string, award)            \
    COLUMN(std::string, groupDropPreview) \
    COLUMN(std::string, groupDrop)
    TABLE_COLUMNS(FORTUNE_PO_COLUMNS)
#undef FORTUNE_PO_COLUMNS
};
