#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A limited gift bag: its name and icons, its price and currency, its contents ("item|count"
// pairs joined by ","), its period (0 dated, 1 daily, any other weekly) and its limits per player
// and per server (0 for none).
struct LimitShopPo : TableRecord<LimitShopPo> {
    static constexpr StaticDataMapping Mapping{"LimitShop"};

#define LIMIT_SHOP_PO_COLUMNS(COLUMN)   \
    COLUMN(std::string, name)           \
    COLUMN(std::string, icon)           \
    COLUMN(std::string, smallIcon)      \
    COLUMN(std::int32_t, price)         \
    COLUMN(std::int32_t, resourceType)  \
    COLUMN(std::string, award)          \
    COLUMN(std::int32_t, discount)      \
    COLUMN(std::int32_t, limitTimeType) \
    COLUMN(std::string, startTime)      \
    COLUMN(std::string, endTime)        \
    COLUMN(std::int32_t, limitNum)      \
    COLUMN(std::int32_t, serverLimitNum)
    TABLE_COLUMNS(LIMIT_SHOP_PO_COLUMNS)
#undef LIMIT_SHOP_PO_COLUMNS
};
