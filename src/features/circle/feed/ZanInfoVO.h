/*
 * Declares a like record that is filled by member name, so renaming a member also changes the JSON
 * key that is looked up.
 */
#pragma once

#include <cstdint>
#include <string>

#include "features/circle/feed/CircleRecordFields.h"

// One like of a say.
struct ZanInfoVO {
#define ZAN_INFO_FIELDS(FIELD)    \
    FIELD(std::int32_t, id)       \
    FIELD(std::int32_t, sayId)    \
    FIELD(std::int32_t, serverId) \
    FIELD(std::int64_t, roleId)   \
    FIELD(std::string, name)      \
    FIELD(std::int32_t, clan)     \
    FIELD(std::string, guildname) \
    FIELD(std::int32_t, time)     \
    FIELD(std::int32_t, state)
    CIRCLE_RECORD_FIELDS(ZanInfoVO, ZAN_INFO_FIELDS)
#undef ZAN_INFO_FIELDS
};
