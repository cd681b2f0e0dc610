#pragma once

#include <cstdint>
#include <span>

#include "core/net/CommandName.h"

// Names of the requests the client sends; the ids travel on the wire, the names stay in the code.
struct ProtocolIn {
#define PROTOCOL_COMMAND(name, id) static constexpr std::int32_t name = id;
#include "core/net/ProtocolIn.inc"
#undef PROTOCOL_COMMAND

    // Every name with its id, in id order.
    static std::span<const CommandName> All();
};
