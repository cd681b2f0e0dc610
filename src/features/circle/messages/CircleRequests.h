#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

namespace Message {

// 6010 and 6103: the personal card or the gift slots of one role.
struct CircleRoleRequest {
#define CIRCLE_ROLE_REQUEST_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(CircleRoleRequest, CIRCLE_ROLE_REQUEST_FIELDS)
#undef CIRCLE_ROLE_REQUEST_FIELDS
};

// 6101 (the new head picture) and 6104 (the new slot layout): one text, as the caller wrote it.
struct CircleTextRequest {
#define CIRCLE_TEXT_REQUEST_FIELDS(FIELD) FIELD(std::string, text, wire::Text)
    WIRE_FIELDS(CircleTextRequest, CIRCLE_TEXT_REQUEST_FIELDS)
#undef CIRCLE_TEXT_REQUEST_FIELDS
};

// 6105: the records of the gifts of one item received.
struct CircleGiftRecordRequest {
#define CIRCLE_GIFT_RECORD_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, itemId, wire::Int32)
    WIRE_FIELDS(CircleGiftRecordRequest, CIRCLE_GIFT_RECORD_REQUEST_FIELDS)
#undef CIRCLE_GIFT_RECORD_REQUEST_FIELDS
};

}  // namespace Message
