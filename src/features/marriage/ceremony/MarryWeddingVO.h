#pragma once

#include <cstdint>

// The ceremony state the server sends when the player enters a wedding scene. `Step` and
// `BonusTimeLeft` are the server's own; the client only carries them.
struct MarryWeddingVO {
    std::int32_t Step = 0;
    // Seconds until the wedding ends; the ceremony screen counts it down.
    std::int32_t TimeLeft = -1;
    std::int32_t CandyLeft = -1;
    std::int32_t BonusTimeLeft = -1;
    // Seconds until the next red-packet wave.
    std::int32_t NextBonusTime = -1;
    // 1: the candy button and no red packets; 2: the fireworks button.
    std::int32_t Identity = -1;
};
