#pragma once

#include <string>

// One personal tag of a player as the friend circle shows it.
struct CircleTips {
    std::string tip;
    bool isChoose = false;
    // The tag's category, 0 to 3.
    int color = 0;
};
