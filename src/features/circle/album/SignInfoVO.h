#pragma once

#include <cstdint>
#include <string>

#include "features/circle/feed/CircleRecordFields.h"

// A role's signature: its text, the object key of its voice and the voice's length in seconds,
// and when it was recorded (server seconds).
struct SignInfoVO {
#define SIGN_INFO_FIELDS(FIELD)   \
    FIELD(std::int32_t, id)       \
    FIELD(std::int64_t, roleId)   \
    FIELD(std::int32_t, serverId) \
    FIELD(std::string, words)     \
    FIELD(std::string, sighAddr)  \
    FIELD(std::int32_t, time)     \
    FIELD(std::int32_t, dateTime)
    CIRCLE_RECORD_FIELDS(SignInfoVO, SIGN_INFO_FIELDS)
#undef SIGN_INFO_FIELDS
};
