#pragma once

#include <cstdint>
#include <optional>

#include "core/records/ItemVO.h"
#include "core/seam/Seam.h"

// What the quest windows ask of the item feature, which sits above them.
struct QuestWindowSeams : SeamOwner<QuestWindowSeams> {
    // The first bag stack of the item; absent: the bag holds none, so nothing can be handed in.
    Seam<std::optional<ItemVO>(std::int32_t itemId)> parcelItem{this, "parcelItem", Provider::Items};
};
