#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A row of the chamber of commerce: the item it trades, in which currency, its reference price,
// the most pieces of one trade and the quota of a period (1 daily, 2 weekly); its kind of goods (2:
// gems, whose tab is the gem kind) and the tab it is listed under.
struct CommerceShopPo : TableRecord<CommerceShopPo> {
    static constexpr StaticDataMapping Mapping{"CommerceShop"};

#define COMMERCE_SHOP_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, type)           \
    COLUMN(std::int32_t, tab)            \
    COLUMN(std::int32_t, itemId)         \
    COLUMN(std::int32_t, resourceType)   \
    COLUMN(std::int32_t, price)          \
    COLUMN(std::int32_t, oneTimeMaxNum)  \
    COLUMN(std::int32_t, limitType)      \
    COLUMN(std::int32_t, limitNum)
    TABLE_COLUMNS(COMMERCE_SHOP_PO_COLUMNS)
#undef COMMERCE_SHOP_PO_COLUMNS
};
