#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "login/servers/ServerInfoVO.h"

// The server-list answer: a JSON object whose "ServerList" holds one object per server, in the
// order the client lists them.
class ServerListParser {
public:
    ServerListParser() = delete;

    // One ServerInfoVO per server object, the state mapped to the client's; none when the text is
    // not a JSON object. A missing or mistyped key leaves its field at the default; a missing
    // "ServerList" is an empty list, and an entry that is not an object is skipped.
    static std::optional<std::vector<ServerInfoVO>> Parse(std::string_view body);
};
