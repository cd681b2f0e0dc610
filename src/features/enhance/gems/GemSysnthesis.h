#pragma once

#include <cstdint>

#include "core/records/ItemVO.h"

struct NewItemPo;

// A gem a quick operation may use: a bag gem (a record made for the list with the item id and the
// id's total count in the bag, Position 0, GemHole 0) or a socketed gem (no record, the slot 1 to 8
// and the hole 1 to 3 it sits in).
struct GemSysnthesis {
    ItemVOPtr itemVO;
    const NewItemPo* itemPO = nullptr;
    std::int32_t Position = 0;
    std::int32_t GemHole = 0;
};
