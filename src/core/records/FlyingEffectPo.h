#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// The jump effects of a wing, by the wing's dress id: the scene effects of jumps 1 to 4 (the fourth
// jump plays `fourth` and `fifth`), the hand trail (`trail1`) and the third jump's body trail
// (`trail2`). Every column is an effect resource id; 0 plays nothing.
struct FlyingEffectPo : TableRecord<FlyingEffectPo> {
    static constexpr StaticDataMapping Mapping{"FlyingEffect"};

#define FLYING_EFFECT_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, first)          \
    COLUMN(std::int32_t, second)         \
    COLUMN(std::int32_t, third)          \
    COLUMN(std::int32_t, fourth)         \
    COLUMN(std::int32_t, trail1)         \
    COLUMN(std::int32_t, fifth)          \
    COLUMN(std::int32_t, trail2)
    TABLE_COLUMNS(FLYING_EFFECT_PO_COLUMNS)
#undef FLYING_EFFECT_PO_COLUMNS
};
