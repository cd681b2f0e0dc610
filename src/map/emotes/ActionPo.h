#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A social action of the emote panel: its category (1 single actions), name, icon ("atlas|sprite")
// and the animation the hero plays.
struct ActionPo : TableRecord<ActionPo> {
    static constexpr StaticDataMapping Mapping{"Action"};

#define ACTION_PO_COLUMNS(COLUMN)           \
    COLUMN(std::int32_t, type)              \
    COLUMN(std::string, name)               \
    COLUMN(std::string, pic)                \
    COLUMN(std::int32_t, animation)         \
    COLUMN(std::int32_t, isLoop)            \
    COLUMN(std::int32_t, needFriendly)      \
    COLUMN(std::int32_t, isMarryLimit)      \
    COLUMN(std::int32_t, isChangeDirection) \
    COLUMN(std::int32_t, isChangePosition)  \
    COLUMN(std::string, changePosition)
    TABLE_COLUMNS(ACTION_PO_COLUMNS)
#undef ACTION_PO_COLUMNS
};
