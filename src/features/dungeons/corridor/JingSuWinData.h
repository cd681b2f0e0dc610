#pragma once

#include <cstdint>

// A corridor run's end as its result panel shows it: the level just played, the seconds it took,
// the best result and the leaderboard place (0 when not ranked). Speed failures and stage
// timeouts carry no best and no place.
struct JingSuWinData {
    std::int32_t curLevel = 0;
    std::int32_t time = 0;
    std::int32_t best = 0;
    std::int32_t rank = 0;
};
