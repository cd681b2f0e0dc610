#pragma once

#include <cstdint>
#include <string>

// One box of the level fund, built from a MutualFundPo row of Typa 1; the welfare model keeps the
// bought flag and the role level copied into every box.
struct LevelFundVO {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::string strRewards;
    std::int32_t state = 0;
    bool isActive = false;
    bool isConditionMeet = false;
    bool isTaked = false;
    std::int32_t playerLv = 0;
    std::string icon;

    // 0 not bought, 3 taken, 1 level not reached, 2 can be taken; kept in `state`.
    std::int32_t getState() {
        isConditionMeet = playerLv >= level;
        if (!isActive) {
            state = 0;
        } else if (isTaked) {
            state = 3;
        } else if (playerLv < level) {
            state = 1;
        } else {
            state = 2;
        }
        return state;
    }
};
