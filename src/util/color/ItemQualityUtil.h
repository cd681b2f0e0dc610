/*
 * Defines the quality numbers with their sprite names and display names, and declares the two
 * static lookups that take a plain number.
 */
#pragma once

#include <cstdint>
#include <string>

// Names and frame sprites of the item qualities.
class ItemQualityUtil {
public:
    // Everything here is static, so creating an object is ruled out.
    ItemQualityUtil() = delete;

    // The values double as table positions in the lookups: the name table is indexed by the value,
    // the sprite table by the value minus one. Renumbering or inserting a quality means reordering
    // both. Being unscoped, the enumerators compare directly with plain integers.
    enum ITEM_QUALITY : std::int32_t {
        QUALITY_NONE = 0,
        QUALITY_WHITE = 1,
        QUALITY_GREEN = 2,
        QUALITY_BLUE = 3,
        QUALITY_PURPLE = 4,
        QUALITY_ORANGE = 5,
        QUALITY_GOLD = 6,
    };

    static constexpr const char* QUALITY_WHITE_SPRITE_NAME = "item_quality_1";
    static constexpr const char* QUALITY_GREEN_SPRITE_NAME = "item_quality_2";
    static constexpr const char* QUALITY_BLUE_SPRITE_NAME = "item_quality_3";
    static constexpr const char* QUALITY_PURPLE_SPRITE_NAME = "item_quality_4";
    static constexpr const char* QUALITY_ORANGE_SPRITE_NAME = "item_quality_5";
    static constexpr const char* QUALITY_GOLDEN_SPRITE_NAME = "item_quality_6";

    static constexpr const char* QUALITY_NONE_DESC = "无品质";
    static constexpr const char* QUALITY_WHITE_DESC = "白色";
    static constexpr const char* QUALITY_GREEN_DESC = "绿色";
    static constexpr const char* QUALITY_BLUE_DESC = "蓝色";
    static constexpr const char* QUALITY_PURPLE_DESC = "紫色";
    static constexpr const char* QUALITY_ORANGE_DESC = "橙色";
    static constexpr const char* QUALITY_GOLDEN_DESC = "金色";

    // "item_quality_1" to "item_quality_6" for 1 to 6; empty otherwise.
    static std::string GetQualitySpriteNameByItemQuality(std::int32_t quality);
    // The quality's name, QUALITY_NONE_DESC for 0; empty for anything else.
    static std::string GetQualityDescByItemQuality(std::int32_t quality);
};
