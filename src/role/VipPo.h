#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One VIP level: the experience that passes it, its gift package and the functions it unlocks.
// `present` holds "item|count" entries and `function` "id|param0[|param1]" entries, both joined by
// ","; VipSVO reads them.
struct VipPo : TableRecord<VipPo> {
    static constexpr StaticDataMapping Mapping{"Vip"};

#define VIP_PO_COLUMNS(COLUMN)       \
    COLUMN(std::int32_t, level)      \
    COLUMN(std::string, name)        \
    COLUMN(std::int32_t, exp)        \
    COLUMN(std::string, icon)        \
    COLUMN(std::string, present)     \
    COLUMN(std::int32_t, price)      \
    COLUMN(std::string, description) \
    COLUMN(std::string, function)
    TABLE_COLUMNS(VIP_PO_COLUMNS)
#undef VIP_PO_COLUMNS
};
