#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

// One popularity gift the role received, as 6105 lists it: the receiver, the item and count, and
// who sent it when.
struct ReceiveGiftVO {
#define RECEIVE_GIFT_VO_FIELDS(FIELD)             \
    FIELD(std::int64_t, roleId, wire::Int64)      \
    FIELD(std::int32_t, itemId, wire::Varint)     \
    FIELD(std::int32_t, num, wire::Varint)        \
    FIELD(std::int64_t, senderId, wire::Int64)    \
    FIELD(std::int32_t, createTiem, wire::Varint) \
    FIELD(std::string, senderName, wire::Text)    \
    FIELD(std::int32_t, clan, wire::Varint)       \
    FIELD(std::int32_t, level, wire::Varint)
    WIRE_FIELDS(ReceiveGiftVO, RECEIVE_GIFT_VO_FIELDS)
#undef RECEIVE_GIFT_VO_FIELDS
};
