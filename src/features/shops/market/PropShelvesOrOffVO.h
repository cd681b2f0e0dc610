#pragma once

#include <cstdint>

#include "core/records/ItemVO.h"

// What the shelving popup opens on: a bag item about to go on sale (shelvesType 0) or goods
// already on the own booth (shelvesType 1).
struct PropShelvesOrOffVO {
    std::int32_t itemId = 0;
    // The shelf slot: the next one for a bag item, the goods' own for goods on sale.
    std::int32_t idex = 0;
    std::int32_t num = 0;
    std::int32_t price = 0;
    // The bag cell of a bag item.
    std::int32_t itemIdx = 0;
    std::int32_t priceItemId = 0;
    std::int32_t shelvesType = 0;
    ItemVOPtr itemVo;
};
