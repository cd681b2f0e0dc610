#pragma once

#include <cstdint>
#include <span>

#include "core/net/CommandName.h"

// Names of the messages the server sends. 18425 carries two names.
struct ProtocolOut {
#define PROTOCOL_COMMAND(name, id) static constexpr std::int32_t name = id;
#include "core/net/ProtocolOut.inc"
#undef PROTOCOL_COMMAND

    // Every name with its id, in id order.
    static std::span<const CommandName> All();
};
