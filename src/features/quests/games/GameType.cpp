/*
 * Names a mini-game by using its number as an index into a table, so the table's order must follow
 * the GameType values: 9 gives "MedicationGame", while 11 falls outside and gives "11".
 */
#include "features/quests/games/GameType.h"

#include "util/string/StringUtil.h"

#include <array>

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

std::optional<std::int32_t> ParseGameType(std::string_view text) { return StringUtil::TryParseInt(text); }
