#pragma once

#include <cstdint>
#include <string>

// One personal tag of a player: its text, whether it is chosen (a player's own tags always are)
// and its category 0 to 3, which also colours the personal page's tag cells.
struct CircleTips {
    std::string tip;
    bool isChoose = false;
    std::int32_t color = 0;
};
