#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

// 20000 as a game-master command: a chat line of the world channel to nobody, which the server
// reads as a command. Unlike a typed chat line it carries no voice key.
struct GMCommandRequest {
    static constexpr std::int32_t kWorldChannel = 1011;
#define GM_COMMAND_FIELDS(FIELD)               \
    FIELD(std::int32_t, channel, wire::Int32)  \
    FIELD(std::int64_t, receiver, wire::Int64) \
    FIELD(std::string, text, wire::Text)       \
    FIELD(std::int32_t, voiceSec, wire::Int32)
    WIRE_FIELDS(GMCommandRequest, GM_COMMAND_FIELDS)
#undef GM_COMMAND_FIELDS
};
