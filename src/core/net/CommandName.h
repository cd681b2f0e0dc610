#pragma once

#include <cstdint>

// One named command id of the game-server protocol.
struct CommandName {
    const char* name;
    std::int32_t id;
};
