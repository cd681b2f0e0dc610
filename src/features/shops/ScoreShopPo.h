#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A row of a score shop: the item sold on a shop tab for points, its price, the most pieces of
// one purchase, the accumulated total of the currency needed first (0 for none) and the
// purchase limit of a period (1 daily, 2 weekly).
struct ScoreShopPo : TableRecord<ScoreShopPo> {
    static constexpr StaticDataMapping Mapping{"ScoreShop"};

#define SCORE_SHOP_PO_COLUMNS(COLUMN)    \
    COLUMN(std::int32_t, itemId)         \
    COLUMN(std::int32_t, tab)            \
    COLUMN(std::int32_t, resourceType)   \
    COLUMN(std::int32_t, price)          \
    COLUMN(std::int32_t, oneTimeMaxNum)  \
    COLUMN(std::int32_t, needTotalValue) \
    COLUMN(std::int32_t, limitType)      \
    COLUMN(std::int32_t, limitNum)
    TABLE_COLUMNS(SCORE_SHOP_PO_COLUMNS)
#undef SCORE_SHOP_PO_COLUMNS
};
