#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "features/circle/tips/CircleTips.h"

// One role's personal information card, as the game server's 6010 tells it. The members follow
// the message; `presentSlot` is not carried and stays empty.
struct PersonalInfoVO {
#define PERSONAL_INFO_VO_FIELDS(FIELD)                 \
    FIELD(std::int64_t, roleId, wire::Int64)           \
    FIELD(std::int32_t, level, wire::Varint)           \
    FIELD(std::int32_t, clan, wire::Varint)            \
    FIELD(std::int32_t, gender, wire::Varint)          \
    FIELD(std::int32_t, certificate, wire::Varint)     \
    FIELD(std::string, constel, wire::Text)            \
    FIELD(std::string, appelation, wire::Text)         \
    FIELD(std::string, birthday, wire::Text)           \
    FIELD(std::string, gang, wire::Text)               \
    FIELD(std::string, headUrl, wire::Text)            \
    FIELD(std::string, homeTown, wire::Text)           \
    FIELD(std::string, liveCity, wire::Text)           \
    FIELD(std::string, mate, wire::Text)               \
    FIELD(std::string, oldName, wire::Text)            \
    FIELD(std::string, serverName, wire::Text)         \
    FIELD(std::string, thanksWords, wire::Text)        \
    FIELD(std::string, tags, wire::Text)               \
    FIELD(std::int32_t, popularDegree, wire::Varint)   \
    FIELD(std::int32_t, weeklyPopDegree, wire::Varint) \
    FIELD(std::int32_t, starCoin, wire::Varint)        \
    FIELD(std::int32_t, serverId, wire::Varint)        \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(PersonalInfoVO, PERSONAL_INFO_VO_FIELDS)
#undef PERSONAL_INFO_VO_FIELDS

    std::string presentSlot;

    // The tags of `tags`, each chosen and of colour 0: a "_" ends a tag unless it is the last
    // character, so "a__b" holds an empty tag and "a_" is one tag.
    std::vector<CircleTips> ParseTags() const;
};
