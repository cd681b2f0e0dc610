#pragma once

#include <cstdint>
#include <string>

// One day tab of the seven-day ranking: the day, the day's ranking type and whether it is chosen.
struct SevenRankMenuData {
    std::int32_t Day = 0;
    std::int32_t Type = 0;
    bool IsSelect = false;

    // "sevenrank" + the type, localised.
    std::string Text() const;
};
