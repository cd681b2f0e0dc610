#pragma once

#include <cstdint>
#include <optional>

#include "core/records/ItemVO.h"

// What the item cell and the tips read of the item model: the worn pieces, whether an item beats
// the worn one, and an heirloom's attributes. Nothing worn and no heirloom row without a model.
namespace ItemTipModel {
// A copy of the worn record of the slot, or none.
std::optional<ItemVO> WornBySlot(std::int32_t slot);
// Whether a worn record has that item id.
bool IsWorn(std::int32_t itemId);
// Whether the record would raise the player's power over the worn piece of its slot.
bool PowerUp(const ItemVO& record);
// Gives an heirloom record its attributes for the player's genre and level.
void FillHeirloom(ItemVO& record);
}  // namespace ItemTipModel
