#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A row of the chamber of commerce: the item it trades, its category and tab on the buy page, in
// which currency, its reference price, the most pieces of one trade and the quota of a period
// (1 daily, 2 weekly), counted apart for buying and selling. baseNum is not read by the client.
struct CommerceShopPo : TableRecord<CommerceShopPo> {
    static constexpr StaticDataMapping Mapping{"CommerceShop"};

#define COMMERCE_SHOP_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, itemId)         \
    COLUMN(std::int32_t, type)           \
    COLUMN(std::string, typeName)        \
    COLUMN(std::int32_t, tab)            \
    COLUMN(std::string, tabName)         \
    COLUMN(std::int32_t, resourceType)   \
    COLUMN(std::int32_t, price)          \
    COLUMN(std::int32_t, oneTimeMaxNum)  \
    COLUMN(std::int32_t, limitType)      \
    COLUMN(std::int32_t, limitNum)       \
    COLUMN(std::int32_t, baseNum)
    TABLE_COLUMNS(COMMERCE_SHOP_PO_COLUMNS)
#undef COMMERCE_SHOP_PO_COLUMNS
};
