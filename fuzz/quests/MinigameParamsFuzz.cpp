// Random game rows through the mini-games' readings: the input is split at its first NUL byte into
// a row's para2 (the game's number) and para3 (the effect show's "NAME|MILLISECONDS"). The game's
// number is read and named as the host reads it, the effect show's parameter as it starts, and the
// rest of the bytes, read as a rub's centre, rub a small cover and count it the way the rubbing
// game does with a counted area that may overhang it: never a crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "features/quests/games/Eraser.h"
#include "features/quests/games/GameType.h"
#include "features/quests/games/ShowEffect.h"
#include "host/widgets/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\0');
    const std::string para2 = input.substr(0, cut);
    const std::string para3 = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    if (const auto type = ParseGameType(para2)) (void)GameTypeName(*type);
    (void)GameTypeName(static_cast<std::int32_t>(para2.size()) - 3);
    (void)ShowEffect::ParseConfig(para3);

    float point[2] = {0, 0};
    std::int16_t counted[2] = {0, 0};
    if (para3.size() >= sizeof point + sizeof counted) {
        std::memcpy(point, para3.data(), sizeof point);
        std::memcpy(counted, para3.data() + sizeof point, sizeof counted);
    }
    host::Texture2D cover("cover", 64, 48);
    cover.Fill({1, 1, 1, 1});
    // A point past the int range is no place on any texture.
    for (float& p : point)
        if (!(p > -1e6f && p < 1e6f)) p = 0;
    Eraser::Rub(cover, point[0], point[1]);
    (void)Eraser::CountCleared(cover, counted[0], counted[1], 0x7fffffff);
    return 0;
}
