#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// Goods of the score shop.
struct ScoreShopPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"ScoreShop"};
    static const DataFields<ScoreShopPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<ScoreShopPo> XmlParse(const std::string& text);

    std::int32_t itemId = 0;
    std::string shopName;
    std::int32_t tab = 0;
    std::int32_t resourceType = 0;
    std::int32_t price = 0;
    std::int32_t oneTimeMaxNum = 0;
    std::int32_t needTotalValue = 0;
    std::int32_t limitType = 0;
    std::int32_t limitNum = 0;
    std::int32_t careerId = 0;
};
