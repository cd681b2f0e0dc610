#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The quest mini-games by the number a task row gives in `para2`; the name is also the file name
// of the game's template under "UI/SmallGameView/".
enum class GameType : std::int32_t {
    Default = 0,
    JigsawPuzzle = 1,
    UnLockGame = 2,
    RapPanel = 3,
    Eraser = 4,
    Divination = 5,
    NeiGong = 6,
    Eatchicken = 7,
    Poetry = 8,
    MedicationGame = 9,
    ShowEffect = 10,
};

// The kind's name; a number outside the kinds gives its decimal digits.
std::string GameTypeName(std::int32_t type);
// The whole text read as a decimal int32; nullopt for anything else (blanks, a sign alone, a
// number past the int range).
std::optional<std::int32_t> ParseGameType(std::string_view text);
