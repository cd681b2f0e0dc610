#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// The gem slots of an equipment position (the id is the position).
struct GemsSlotPo : TableRecord<GemsSlotPo> {
    static constexpr StaticDataMapping Mapping{"GemsSlot"};

#define GEMS_SLOT_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, position)    \
    COLUMN(std::int32_t, firstGem)   \
    COLUMN(std::int32_t, secondGem)  \
    COLUMN(std::int32_t, thirdGem)
    TABLE_COLUMNS(GEMS_SLOT_PO_COLUMNS)
#undef GEMS_SLOT_PO_COLUMNS
};
