#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The HUD paths of the entry buttons by system id. The unlock model's table answers when it is
// installed; until then the entry groups' own rows do, so that the groups open what the server
// reports open.
class EntryPaths {
public:
    static std::string PathByKey(std::int32_t systemId);
    // The path's pieces between "/"; the third one names the button under "Group".
    static std::vector<std::string_view> Split(std::string_view path);
    // The button name of a system's path (its third field); empty when the path has fewer fields.
    static std::string ButtonName(std::int32_t systemId);
    // The path without its first occurrence of the prefix.
    static std::string Without(std::string path, std::string_view prefix);
};
