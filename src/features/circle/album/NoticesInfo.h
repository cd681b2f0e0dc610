#pragma once

#include <cstdint>
#include <string>

#include "features/circle/feed/CircleRecordFields.h"

// A notice of the circle: who did what (`type`) to which say, and whether it was read (`state`).
struct NoticesInfo {
#define NOTICES_INFO_FIELDS(FIELD)         \
    FIELD(std::int32_t, id)                \
    FIELD(std::int32_t, oppositeClan)      \
    FIELD(std::string, oppositeName)       \
    FIELD(std::int64_t, oppositeRoleId)    \
    FIELD(std::int32_t, oppositeServerId)  \
    FIELD(std::int32_t, oppositeRoleLevel) \
    FIELD(std::int64_t, roleId)            \
    FIELD(std::int32_t, sayId)             \
    FIELD(std::int32_t, serverId)          \
    FIELD(std::int32_t, state)             \
    FIELD(std::int32_t, time)              \
    FIELD(std::int32_t, type)              \
    FIELD(std::string, words)              \
    FIELD(std::string, photoAddr)
    CIRCLE_RECORD_FIELDS(NoticesInfo, NOTICES_INFO_FIELDS)
#undef NOTICES_INFO_FIELDS
};
