#include "features/quests/games/GameType.h"

#include <array>
#include <charconv>

namespace {

constexpr std::array<std::string_view, 11> kNames = {
    "Default", "JigsawPuzzle", "UnLockGame", "RapPanel",       "Eraser",     "Divination",
    "NeiGong", "Eatchicken",   "Poetry",     "MedicationGame", "ShowEffect",
};

}  // namespace

std::string GameTypeName(std::int32_t type) {
    if (type >= 0 && static_cast<std::size_t>(type) < kNames.size()) return std::string(kNames[type]);
    return std::to_string(type);
}

std::optional<std::int32_t> ParseGameType(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
