#pragma once

#include <cstdint>
#include <string>

#include "features/circle/feed/CircleRecordFields.h"

// One say of the circle: its author, text, voice clip, photos and video keys as they were posted,
// when it was posted and how many likes and comments it has.
struct SayInfoVO {
#define SAY_INFO_FIELDS(FIELD)       \
    FIELD(std::int32_t, id)          \
    FIELD(std::int64_t, roleId)      \
    FIELD(std::string, name)         \
    FIELD(std::int32_t, serverId)    \
    FIELD(std::int32_t, level)       \
    FIELD(std::int32_t, clan)        \
    FIELD(std::int32_t, type)        \
    FIELD(std::string, words)        \
    FIELD(std::string, voice)        \
    FIELD(std::int32_t, voiceSecond) \
    FIELD(std::string, photos)       \
    FIELD(std::string, video)        \
    FIELD(std::string, at)           \
    FIELD(std::int32_t, time)        \
    FIELD(std::int32_t, zanNum)      \
    FIELD(std::int32_t, commentNum)  \
    FIELD(std::string, city)         \
    FIELD(std::int32_t, topic)
    CIRCLE_RECORD_FIELDS(SayInfoVO, SAY_INFO_FIELDS)
#undef SAY_INFO_FIELDS
};
