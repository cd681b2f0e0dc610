/*
 * Expands the request list into name and id pairs, giving ProtocolIn::All its static table.
 */
#include "core/net/ProtocolIn.h"

namespace {
constexpr CommandName kNames[] = {
#define PROTOCOL_COMMAND(name, id) CommandName{#name, id},
#include "core/net/ProtocolIn.inc"
#undef PROTOCOL_COMMAND
};
}  // namespace

std::span<const CommandName> ProtocolIn::All() { return kNames; }
