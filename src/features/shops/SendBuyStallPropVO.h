#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

// A purchase from a player's booth: whose booth, the good's place on it, the item and how many.
// The rest tells the buy panel the good's price, currency, stock and end of public notice; the
// purchase (8030) carries only the first four.
struct SendBuyStallPropVO {
#define SEND_BUY_STALL_PROP_FIELDS(FIELD)    \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, idx, wire::Int16)    \
    FIELD(std::int32_t, itemId, wire::Int32) \
    FIELD(std::int32_t, quantity, wire::Int16)
    WIRE_FIELDS(SendBuyStallPropVO, SEND_BUY_STALL_PROP_FIELDS)
#undef SEND_BUY_STALL_PROP_FIELDS

    std::int32_t price = 0;
    std::int32_t priceItem = 0;
    std::int32_t StockCount = 0;
    std::int32_t tradeSec = 0;
};
