#pragma once

#include <cstdint>
#include <string>

// One temperament buff as the screens show it: its table row's texts with the rich-text tags put
// back, and whether the server has it unlocked and equipped.
struct XingGeBuffVO {
    std::int32_t id = 0;
    std::string buffName;
    std::string icon;
    // The atlas of the icon ("SpriteSheet/{0}").
    std::string pictureMerge;
    // The effect text.
    std::string description;
    // The unlock condition text.
    std::string condition;
    bool isActivity = false;
    bool isEquip = false;
};
