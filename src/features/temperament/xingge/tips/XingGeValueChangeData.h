#pragma once

#include <cstdint>
#include <string>

// One temperament tip waiting or shown: a value tip (0) or a buff's unlock tip (1).
struct XingGeValueChangeData {
    std::int32_t type = 0;
    std::string pictureMerge;
    std::string icon;
    std::string text1;
    std::string text2;
};
