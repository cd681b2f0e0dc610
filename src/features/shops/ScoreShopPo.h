#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A row of a score shop: the item sold on a shop tab for points, its price, the most pieces of
// one purchase, the accumulated total of the currency needed first (0 for none), the purchase
// limit of a period (1 daily, 2 weekly) and the clan that alone sees it (0 for every clan). The
// first row of a tab names the tab.
struct ScoreShopPo : TableRecord<ScoreShopPo> {
    static constexpr StaticDataMapping Mapping{"ScoreShop"};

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
