#pragma once

#include <cstdint>

#include "core/records/ItemVO.h"

// One quick-use offer: the bag record that received the items (shared with the item model) and
// the amount this gain brought. `serial` tells two offers of the same record apart.
struct GetItemVo {
    ItemVOPtr itemVo;
    std::int32_t getItemNum = 0;
    std::uint64_t serial = 0;
};
