#pragma once

#include <cstdint>
#include <string>

// One guild of the guild list, with the player's own application and response to it.
struct GangSimpleVO {
    std::int32_t id = 0;
    std::string name{};
    std::int32_t createSec = 0;
    std::int32_t memberAmount = 0;
    std::int32_t building1Lv = 0;
    std::int32_t building2Lv = 0;
    std::int32_t prosperity = 0;
    // 1 when the player has responded to this founding guild.
    std::int32_t inResponse = 0;
    // 1 when the player has applied to join this guild.
    std::int32_t inApply = 0;
    std::int32_t camp = 0;
    std::int32_t valid = 0;
    // The list's selection; never on the wire.
    bool isSelected = false;
};
