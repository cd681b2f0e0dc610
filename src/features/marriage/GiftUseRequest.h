#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

// The item-use request as the wedding sends it: a gift (candy, fireworks, the congratulation gift)
// used from its bag cell on another role.
struct GiftUseRecord {
#define GIFT_USE_FIELDS(FIELD)              \
    FIELD(std::int32_t, index, wire::Int32) \
    FIELD(std::int32_t, count, wire::Int32) \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(GiftUseRecord, GIFT_USE_FIELDS)
#undef GIFT_USE_FIELDS
};

// 7004 with the cell of the first `giftId` the player owns (-100 when none, as the item model
// answers), `count` and the target role.
void SendGiftUse(std::int32_t giftId, std::int32_t count, std::int64_t roleId);
