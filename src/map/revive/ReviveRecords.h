#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

namespace Message {

// 1104 asked: the revive way chosen.
struct ReviveRequestRecord {
#define REVIVE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, reviveType, wire::Int32)
    WIRE_FIELDS(ReviveRequestRecord, REVIVE_REQUEST_FIELDS)
#undef REVIVE_REQUEST_FIELDS
};

// 1104 told: free revives left, revives left in the scene, revive items owned.
struct ReviveInfoRecord {
#define REVIVE_INFO_FIELDS(FIELD)                \
    FIELD(std::int32_t, freeNum, wire::Varint)   \
    FIELD(std::int32_t, reviveNum, wire::Varint) \
    FIELD(std::int32_t, itemNum, wire::Varint)
    WIRE_FIELDS(ReviveInfoRecord, REVIVE_INFO_FIELDS)
#undef REVIVE_INFO_FIELDS
};

// 1106: the revive's result (1 revived).
struct ReviveResultRecord {
#define REVIVE_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Varint)
    WIRE_FIELDS(ReviveResultRecord, REVIVE_RESULT_FIELDS)
#undef REVIVE_RESULT_FIELDS
};

}  // namespace Message
