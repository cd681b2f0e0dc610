#pragma once

#include <optional>
#include <regex>
#include <string>

namespace test {

// The addresses a realm started with its resource host announces on standard output: the resource
// host ("127.0.0.1:PORT") and the server list's two ports; none until both lines are there.
struct RealmAddresses {
    std::string resourceHost;
    std::string listPort;
    std::string fallbackPort;

    static std::optional<RealmAddresses> Read(const std::string& out) {
        std::smatch resources, list;
        if (!std::regex_search(out, resources, std::regex("resources on 127\\.0\\.0\\.1:([0-9]+)")) ||
            !std::regex_search(
                out, list,
                std::regex("server list on 127\\.0\\.0\\.1:([0-9]+) fallback 127\\.0\\.0\\.1:([0-9]+)")))
            return std::nullopt;
        return RealmAddresses{"127.0.0.1:" + std::string(resources[1]), list[1], list[2]};
    }
};

}  // namespace test
