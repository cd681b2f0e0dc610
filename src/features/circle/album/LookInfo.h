#pragma once

#include <cstdint>
#include <string>

#include "features/circle/feed/CircleRecordFields.h"

// A visit to the player's circle: who came, and how often they stepped on it.
struct LookInfo {
#define LOOK_INFO_FIELDS(FIELD)            \
    FIELD(std::int32_t, id)                \
    FIELD(std::int64_t, roleId)            \
    FIELD(std::int32_t, myServerId)        \
    FIELD(std::int64_t, oppositeRoleId)    \
    FIELD(std::int32_t, oppositeServerId)  \
    FIELD(std::int32_t, oppositeClan)      \
    FIELD(std::int32_t, oppositeRoleLevel) \
    FIELD(std::int32_t, stepNumber)        \
    FIELD(std::int32_t, time)              \
    FIELD(std::string, oppositeName)
    CIRCLE_RECORD_FIELDS(LookInfo, LOOK_INFO_FIELDS)
#undef LOOK_INFO_FIELDS
};
