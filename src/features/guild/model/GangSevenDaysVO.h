#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One row of the seven-days raid ranking: the team's time and its players' names, in the server's
// order.
struct GangSevenDaysVO {
    std::int32_t time = 0;
    std::vector<std::string> nameArr;
};
