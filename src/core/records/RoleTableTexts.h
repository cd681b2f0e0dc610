#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The compact texts of the career, school and tuning tables that the role screens read. Patches
// bring these tables, so every reader goes through the checked parses here: a malformed text gives
// nothing (or an empty list), never a half-read value.
namespace RoleTableTexts {

// A placement of the staging columns ("x,y,z|ax,ay,az": a position, then Euler angles in degrees).
struct Placement {
    std::array<float, 3> position{};
    std::array<float, 3> euler{};
};

// Two "|"-separated groups of exactly three ","-separated decimals; nullopt otherwise.
std::optional<Placement> ParsePlacement(std::string_view text);

// The pieces between the separators, empty ones included ("" gives one empty piece).
std::vector<std::string> Split(std::string_view text, char separator);

// A whole decimal int32 (an optional leading "-"); nullopt for anything else.
std::optional<std::int32_t> ParseInt(std::string_view text);

// The tuning row that lists a career's face presets: 445 for careers 1 to 3, 447 for 4, 446 for 5,
// 448 for 6; nullopt for any other career.
std::optional<std::int32_t> FacePresetParamId(std::int32_t career);

// A preset list: the "|"-separated codes, each kept as its text (the face screen reads it digit by
// digit).
std::vector<std::string> ParseFacePresets(std::string_view text);

// The four digits of a face code text, entry k - 1 holding digit k (the last character is digit
// 1); nullopt for a text shorter than four characters. Only the last four characters count.
std::optional<std::array<std::string, 4>> FaceDigits(std::string_view code);

// The creation dress of a career from the dress-id row (tuning row 128): value 2c - 2 of its
// "|"-separated numbers; nullopt for a career below 1, a missing value or one that is no number.
std::optional<std::int32_t> CreationDressId(std::string_view dressRow, std::int32_t career);

// The three core-skill ids of a school ("|"-separated); nullopt unless exactly three pieces come
// out, each a number.
std::optional<std::array<std::int32_t, 3>> ParseCoreSkills(std::string_view text);

// A career's fight attributes (careerAtb): the ids of the "|"-separated pieces that are whole
// numbers, in order; other pieces (empty ones included) are passed over.
std::vector<std::int32_t> ParseCareerAtb(std::string_view text);

}  // namespace RoleTableTexts
