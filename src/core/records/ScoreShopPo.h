/*
 * Describes one row of the score shop table: the item, its price and the limits on buying it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// Goods of the score shop.
struct ScoreShopPo : TableRecord<ScoreShopPo> {
    static constexpr StaticDataMapping Mapping{"ScoreShop"};

// shopName is the one text column; the rest are 32-bit integers, so totals worked out from price
// and a count can overflow if kept in that type.
#define SCORE_SHOP_PO_COLUMNS(COLUMN)    \
    COLUMN(std::int32_t, itemId)         \
    COLUMN(std::string, shopName)        \
    COLUMN(std::int32_t, tab)            \
    COLUMN(std::int32_t, resourceType)   \
    COLUMN(std::int32_t, price)          \
    COLUMN(std::int32_t, oneTimeMaxNum)  \
    COLUMN(std::int32_t, needTotalValue) \
    COLUMN(std::int32_t, limitType)      \
    COLUMN(std::int32_t, limitNum)       \
    COLUMN(std::int32_t, careerId)
    TABLE_COLUMNS(SCORE_SHOP_PO_COLUMNS)
#undef SCORE_SHOP_PO_COLUMNS
};
