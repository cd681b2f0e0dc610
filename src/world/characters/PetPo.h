#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A pet: its model and the texts of its skills and battle attributes.
struct PetPo : TableRecord<PetPo> {
    static constexpr StaticDataMapping Mapping{"Pet"};

#define PET_PO_COLUMNS(COLUMN)           \
    COLUMN(std::string, name)            \
    COLUMN(std::int32_t, model)          \
    COLUMN(std::string, skillList)       \
    COLUMN(std::string, batAttrExp)      \
    COLUMN(std::string, levelBatAttrExp) \
    COLUMN(std::string, inheritBatAttrExp)
    TABLE_COLUMNS(PET_PO_COLUMNS)
#undef PET_PO_COLUMNS
};
