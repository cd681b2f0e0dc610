/*
 * Expands the server message list into a table; names sharing an id keep separate rows.
 */
#include "core/net/ProtocolOut.h"

namespace {
constexpr CommandName kOutNames[] = {
#define PROTOCOL_COMMAND(name, id) CommandName{#name, id},
#include "core/net/ProtocolOut.inc"
#undef PROTOCOL_COMMAND
};
}  // namespace

std::span<const CommandName> ProtocolOut::All() { return kOutNames; }
