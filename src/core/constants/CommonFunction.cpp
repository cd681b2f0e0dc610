/*
 * Maps a clan or camp number to a sprite name on one shared sheet and passes the lookup to
 * SpriteLoader. Numbers outside the known set throw before any sprite is requested.
 */
#include "core/constants/CommonFunction.h"

#include <stdexcept>
#include <string>

#include "base/sprite/SpriteLoader.h"

namespace {
constexpr const char* kSheet = "SpriteSheet/main_ui";
}  // namespace

std::optional<host::Sprite> CommonFunction::LoadClanSprite(int clan) {
    static constexpr const char* names[] = {"Career_Xueshan", "Career_Tangmen", "Career_Qingcheng",
                                            "Career_Shaolin", "Career_Emei",    "Career_Wudu"};
    // Guards the array index below: clan 1 reads names[0], clan 6 reads names[5].
    if (clan < 1 || clan > 6) throw std::invalid_argument("wrong type of clan:" + std::to_string(clan));
    return SpriteLoader::LoadSprite(kSheet, names[clan - 1]);
}

std::optional<host::Sprite> CommonFunction::LoadCampIcon(int camp) {
    if (camp == 1) return SpriteLoader::LoadSprite(kSheet, "FactionSmallCentral");
    if (camp == 2) return SpriteLoader::LoadSprite(kSheet, "FactionSmallWestern");
    throw std::invalid_argument("wrong type of camp:" + std::to_string(camp));
}
