#pragma once

#include <optional>

#include "host/widgets/Graphic.h"

struct CommonFunction {
    // The school icon from "SpriteSheet/main_ui"; throws std::invalid_argument for a clan outside
    // 1 to 6.
    static std::optional<host::Sprite> LoadClanSprite(int clan);
    // The camp icon from the same sheet; throws std::invalid_argument for a camp other than 1, 2.
    static std::optional<host::Sprite> LoadCampIcon(int camp);
};
