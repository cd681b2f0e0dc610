#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// An item sold for a currency, with its purchase limits and the condition that lists it.
struct RmbShopPo : TableRecord<RmbShopPo> {
    static constexpr StaticDataMapping Mapping{"RmbShop"};

#define RMB_SHOP_PO_COLUMNS(COLUMN)         \
    COLUMN(std::int32_t, itemId)            \
    COLUMN(std::int32_t, resourceType)      \
    COLUMN(std::int32_t, price)             \
    COLUMN(std::int32_t, oneTimeMaxNum)     \
    COLUMN(std::int32_t, limitType)         \
    COLUMN(std::int32_t, limitNum)          \
    COLUMN(std::int32_t, ShowConditionType) \
    COLUMN(std::int32_t, ShowConditionNum)
    TABLE_COLUMNS(RMB_SHOP_PO_COLUMNS)
#undef RMB_SHOP_PO_COLUMNS
};
