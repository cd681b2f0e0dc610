#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A step of the novice guide, as far as the world watches it: a step of kind 2 fires when the hero
// enters the circle of `radii` metres around (`point_x`, `point_z`) in scene `sceneid`, with its
// trigger; a row of show type 2 watches a circle around (`show_point_x`, `show_point_z`) in scene
// `show_sceneid`.
struct NewbiePo : TableRecord<NewbiePo> {
    static constexpr StaticDataMapping Mapping{"Newbie"};

#define NEWBIE_PO_COLUMNS(COLUMN)      \
    COLUMN(std::int32_t, triggering)   \
    COLUMN(std::int32_t, step_type)    \
    COLUMN(std::int32_t, sceneid)      \
    COLUMN(std::int32_t, point_x)      \
    COLUMN(std::int32_t, point_z)      \
    COLUMN(std::int32_t, radii)        \
    COLUMN(std::int32_t, showType)     \
    COLUMN(std::int32_t, show_sceneid) \
    COLUMN(std::int32_t, show_point_x) \
    COLUMN(std::int32_t, show_point_z)
    TABLE_COLUMNS(NEWBIE_PO_COLUMNS)
#undef NEWBIE_PO_COLUMNS
};
