#pragma once

#include <cstdint>
#include <string>

// One ranked player of one day of the seven-day ranking.
struct Rank7SVO {
    std::int32_t Day = 0;
    std::int64_t RoleId = 0;
    std::string Name;
    std::int32_t Level = 0;
    std::int32_t Clan = 0;
    // The ranked value as the server wrote it; its meaning follows the day's ranking type.
    std::string Value;
    // 0 can take; 1 and 2 are shown with "sevenrankstate"; 2 is also the state of one not listed.
    std::int32_t State = 0;
    bool IsSelf = false;
    // From 1, in message order.
    std::int32_t Rank = 0;
};
