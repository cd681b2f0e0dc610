#pragma once

#include <cstdint>
#include <optional>

#include "host/widgets/Graphic.h"

// The activity hall's picture helpers.
class QOVActivityUtil {
public:
    static constexpr const char* kAtlas = "SpriteSheet/activity";
    static constexpr const char* kQualityPrefix = "item_quality_";

    // The quality background of an item row's quality ("item_quality_" and the quality); none
    // without the row or the sprite.
    static std::optional<host::Sprite> GetItemQualityBG(std::int32_t itemID);
};
