#pragma once

#include <cstdint>

#include "core/records/ItemVO.h"

struct NewItemPo;

// One row of the equipment list: a piece, its table row, whether it is the worn one, its battle
// power and the power of the piece worn in the same slot.
struct EquipInfoVO {
    const NewItemPo* itemPo = nullptr;
    ItemVOPtr itemVo;
    bool IsWare = false;
    std::int32_t power = 0;
    std::int32_t curPower = 0;
};
