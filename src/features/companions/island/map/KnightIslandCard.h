#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace host {
class GameObject;
}  // namespace host

// The island card that the search panel shows six of and the main and detail panels one each, and
// the reward cell beside it: both are parts of the island map window's template, filled the same way
// wherever they appear.
namespace KnightIslandCard {

inline constexpr const char* kAtlas = "SpriteSheet/KnightIslandView";

// The island picture of card index i (island i + 1).
void SetPicture(host::GameObject& card, std::int32_t index);
// Picture and name of the island; an island without a row shows an empty card, logged. Answers
// whether the row was there.
bool Fill(host::GameObject& card, std::int32_t islandId);
// A selected card shows its selection frame in place of its plain one.
void Select(host::GameObject& card, bool selected);

// The item ids of a reward column, "|" separated; a piece that is no number is logged and skipped.
std::vector<std::int32_t> ItemIds(std::string_view column, std::int32_t islandId);
// A reward cell: the item drawn and its name below.
void FillItem(host::GameObject& cell, std::int32_t itemId);
// Copies of the item template under the parent, one per item, the template hidden again after.
std::vector<host::GameObject*> MakeItems(host::GameObject& itemTemplate, host::GameObject& parent,
                                         const std::vector<std::int32_t>& itemIds);

}  // namespace KnightIslandCard
