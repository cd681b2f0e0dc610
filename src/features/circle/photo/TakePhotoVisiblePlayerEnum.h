#pragma once

#include <cstdint>

// Relations of another character to the player, as bits; the photo settings keep which stay shown.
struct TakePhotoVisiblePlayerEnum {
    enum : std::int32_t {
        None = 0,
        FQ = 1,
        JY = 2,
        BZ = 4,
        HY = 8,
        LR = 16,
        NPC = 32,
        Tovan = 64,
        ALL = 127
    };
};

// The decoration bar's menus.
enum class TakePhotoMenu : std::int32_t { Weather = 1, Action = 2, Decorate = 3 };
