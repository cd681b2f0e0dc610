#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A row of the month-card shop: the item and its pieces a purchase, the currency, the price with
// a month card and without, the discount its badge shows (10 minus it, then "z") and the limits.
struct MoonShopPo : TableRecord<MoonShopPo> {
    static constexpr StaticDataMapping Mapping{"MoonShop"};

#define MOON_SHOP_PO_COLUMNS(COLUMN)    \
    COLUMN(std::int32_t, itemId)        \
    COLUMN(std::int32_t, Num)           \
    COLUMN(std::int32_t, resourceType)  \
    COLUMN(std::int32_t, Discount)      \
    COLUMN(std::int32_t, OrigPrice)     \
    COLUMN(std::int32_t, price)         \
    COLUMN(std::int32_t, oneTimeMaxNum) \
    COLUMN(std::int32_t, limitNum)      \
    COLUMN(std::int32_t, TabID)         \
    COLUMN(std::int32_t, Type)          \
    COLUMN(std::int32_t, RandomNum)
    TABLE_COLUMNS(MOON_SHOP_PO_COLUMNS)
#undef MOON_SHOP_PO_COLUMNS
};
