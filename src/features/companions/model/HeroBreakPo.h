#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One breakthrough step: the row of the current count prices a foster (`Cost2`, "item|count,
// currency|amount"), the row of the next count prices the breakthrough (`Cost1` fragments) and
// raises each cap by `Up` ten-thousandths of the template's minimum aptitude.
struct HeroBreakPo : TableRecord<HeroBreakPo> {
    static constexpr StaticDataMapping Mapping{"HeroBreak"};

#define HERO_BREAK_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, Id)          \
    COLUMN(std::int32_t, Break)       \
    COLUMN(std::int32_t, Cost1)       \
    COLUMN(std::int32_t, Up)          \
    COLUMN(std::string, Cost2)
    TABLE_COLUMNS(HERO_BREAK_PO_COLUMNS)
#undef HERO_BREAK_PO_COLUMNS
};
