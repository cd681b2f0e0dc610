#pragma once

#include <cstdint>
#include <optional>

#include "core/records/IdValueVO.h"

struct NewItemPo;

// The attribute (id, value) a gem gives in an equipment slot: its first line when its first
// position is the slot, else its second when that one is, else none.
std::optional<IdValueVO<int, int>> GemAttributeInSlot(const NewItemPo& gem, std::int32_t slot);
