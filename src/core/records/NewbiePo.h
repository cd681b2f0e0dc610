#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A step of the novice guide. Steps are grouped (`newbie_group`) and run in `newbie_step` order;
// `triggering` is the trigger number that starts the step, `click_coordinate` the path of the
// control it highlights. A step of kind 2 fires when the hero enters the circle of `radii` metres
// around (`point_x`, `point_z`) in scene `sceneid`, with its trigger; a row of show type 2 watches
// a circle around (`show_point_x`, `show_point_z`) in scene `show_sceneid`.
struct NewbiePo : TableRecord<NewbiePo> {
    static constexpr StaticDataMapping Mapping{"Newbie"};

#define NEWBIE_PO_COLUMNS(COLUMN)          \
    COLUMN(std::int32_t, type)             \
    COLUMN(std::int32_t, newbie_group)     \
    COLUMN(std::int32_t, newbie_step)      \
    COLUMN(std::int32_t, triggering)       \
    COLUMN(std::string, conditions)        \
    COLUMN(std::int32_t, step_type)        \
    COLUMN(std::int32_t, step_parameter)   \
    COLUMN(std::string, click_coordinate)  \
    COLUMN(std::int32_t, line_id)          \
    COLUMN(std::string, width_height)      \
    COLUMN(std::string, newbie_sound)      \
    COLUMN(std::string, deviant)           \
    COLUMN(std::int32_t, txt_direction)    \
    COLUMN(std::string, desc_txt)          \
    COLUMN(std::int32_t, isshow_effect)    \
    COLUMN(std::int32_t, sceneid)          \
    COLUMN(std::int32_t, point_x)          \
    COLUMN(std::int32_t, point_z)          \
    COLUMN(std::int32_t, radii)            \
    COLUMN(std::int32_t, showType)         \
    COLUMN(std::int32_t, show_sceneid)     \
    COLUMN(std::int32_t, show_point_x)     \
    COLUMN(std::int32_t, show_point_z)     \
    COLUMN(std::string, effResId)          \
    COLUMN(std::int32_t, newlines_eventId) \
    COLUMN(std::int32_t, buriedPointId)    \
    COLUMN(std::int32_t, delay)            \
    COLUMN(std::string, dubbing)
    TABLE_COLUMNS(NEWBIE_PO_COLUMNS)
#undef NEWBIE_PO_COLUMNS
};
