#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

// A take request (17502): the event kind, its row id, the entry's key and the count (always 1).
struct GetRewardRequestVo {
#define GET_REWARD_REQUEST_FIELDS(FIELD)         \
    FIELD(std::int32_t, activityId, wire::Int32) \
    FIELD(std::int32_t, id, wire::Int32)         \
    FIELD(std::int32_t, type, wire::Int32)       \
    FIELD(std::int32_t, count, wire::Int32)
    WIRE_FIELDS(GetRewardRequestVo, GET_REWARD_REQUEST_FIELDS)
#undef GET_REWARD_REQUEST_FIELDS
};
