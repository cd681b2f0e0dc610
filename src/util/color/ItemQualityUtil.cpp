/*
 * Maps a quality number to its sprite or name through fixed tables, answering an empty string
 * outside the range.
 */
#include "util/color/ItemQualityUtil.h"

std::string ItemQualityUtil::GetQualitySpriteNameByItemQuality(std::int32_t quality) {
    static const char* const sprites[] = {QUALITY_WHITE_SPRITE_NAME,  QUALITY_GREEN_SPRITE_NAME,
                                          QUALITY_BLUE_SPRITE_NAME,   QUALITY_PURPLE_SPRITE_NAME,
                                          QUALITY_ORANGE_SPRITE_NAME, QUALITY_GOLDEN_SPRITE_NAME};
    // This table starts at quality 1, hence the shift by one.
    return quality >= 1 && quality <= 6 ? sprites[quality - 1] : "";
}

std::string ItemQualityUtil::GetQualityDescByItemQuality(std::int32_t quality) {
    static const char* const names[] = {QUALITY_NONE_DESC,  QUALITY_WHITE_DESC,  QUALITY_GREEN_DESC,
                                        QUALITY_BLUE_DESC,  QUALITY_PURPLE_DESC, QUALITY_ORANGE_DESC,
                                        QUALITY_GOLDEN_DESC};
    // Here quality 0 has an entry of its own, so the number is the index.
    return quality >= 0 && quality <= 6 ? names[quality] : "";
}
