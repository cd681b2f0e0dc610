#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace realm {

// What a game server refuses as a name (roles, guilds, sworn groups, companions, booths): none at
// all, bytes that are no UTF-8, only white space (the ideographic space U+3000 among it), or a tag
// of rich text cut in the middle (a "<" that no ">" closes). Each desk answers such a name as its
// server answers an illegal one.
bool IsIllegalName(std::string_view name);

// The error code a desk without an answer of its own for an illegal name alerts with (the
// server's "condition not met").
inline constexpr int kIllegalNameAlert = 2008;
// The alert message (its payload, command id first) with that code.
std::vector<std::uint8_t> IllegalNameAlert();

}  // namespace realm
