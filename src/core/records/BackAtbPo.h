#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A recast attribute: the attribute id it gives.
struct BackAtbPo : TableRecord<BackAtbPo> {
    static constexpr StaticDataMapping Mapping{"BackAtb"};
#define BACK_ATB_PO_COLUMNS(COLUMN) COLUMN(std::int32_t, atbId)
    TABLE_COLUMNS(BACK_ATB_PO_COLUMNS)
#undef BACK_ATB_PO_COLUMNS
};
