#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/ItemVO.h"

// A good on a player's booth: its place on the booth, the item and count, what it costs and in
// which currency, when it was listed, and the item record itself when the server sends it.
struct StallPropVO {
    std::int32_t idx = 0;
    std::int32_t itemId = 0;
    std::int32_t quantity = 0;
    std::int32_t priceItemId = 0;
    std::int32_t price = 0;
    std::int32_t tradeSec = 0;
    ItemVOPtr itemVo;
};

// A player's booth of the market and its goods.
struct StallVO {
    std::int64_t roleId = 0;
    std::string name;
    std::int32_t status = 0;
    std::int64_t closeSec = 0;
    std::int32_t capacity = 0;
    std::int32_t size = 0;
    std::vector<StallPropVO> stallPropList;
};

// Whether some booth offers an item, and that booth when one does.
struct StallCanBuyVo {
    std::int32_t itemId = 0;
    bool have = false;
    std::optional<StallVO> stallVo;
};
