// Random server-list answers: each is a list of servers or no list, never a crash or a sanitizer
// report.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "login/servers/ServerListParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto list = ServerListParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (list) {
        for (const ServerInfoVO& server : *list)
            if (server.nStatus < 0 || server.nStatus > 3) __builtin_trap();
    }
    return 0;
}
