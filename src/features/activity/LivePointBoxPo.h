#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One of the day's live-point boxes: its reward ("item id|count") and the live points that open it.
struct LivePointBoxPo : TableRecord<LivePointBoxPo> {
    static constexpr StaticDataMapping Mapping{"LivePointBox"};

#define LIVE_POINT_BOX_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)             \
    COLUMN(std::int32_t, resourceType)    \
    COLUMN(std::int32_t, boxType)         \
    COLUMN(std::int32_t, time)            \
    COLUMN(std::string, itemAward)        \
    COLUMN(std::int32_t, needLivePoint)
    TABLE_COLUMNS(LIVE_POINT_BOX_PO_COLUMNS)
#undef LIVE_POINT_BOX_PO_COLUMNS
};
