#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One temperament trait: a scale between two poles. Ids run 1, 2, 3... in table order, and the
// server reports one value per row in that order. `name` holds both pole names joined by "|": the
// pole of the values below 1 first.
struct CharacterPo : TableRecord<CharacterPo> {
    static constexpr StaticDataMapping Mapping{"Character"};

#define CHARACTER_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)        \
    COLUMN(std::int32_t, maxValue)
    TABLE_COLUMNS(CHARACTER_PO_COLUMNS)
#undef CHARACTER_PO_COLUMNS
};
