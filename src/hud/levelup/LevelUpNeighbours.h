#pragma once

#include <functional>

// What the level-up displays ask of the welfare model, which is not built beside them: its
// refresh after a level-up. Nobody installed it: nothing is asked.
struct LevelUpNeighbours {
    static inline std::function<void()> welfareRequest;

    static void ResetForTests() { welfareRequest = {}; }
};
