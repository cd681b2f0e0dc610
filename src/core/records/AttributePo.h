#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A role attribute: name, whether a percentage, description, battle-power weights and soul-stone grouping.
struct AttributePo : TableRecord<AttributePo> {
    static constexpr StaticDataMapping Mapping{"Attribute"};

    void Load() override;

#define ATTRIBUTE_PO_COLUMNS(COLUMN)           \
    COLUMN(std::string, name)                  \
    COLUMN(std::int32_t, isPercent)            \
    COLUMN(std::string, descrip)               \
    COLUMN(std::string, battlePowerParam)      \
    COLUMN(std::int32_t, battlePowerParamHero) \
    COLUMN(std::int32_t, soulStoneType)        \
    COLUMN(std::int32_t, soulStoneOrder)
    TABLE_COLUMNS(ATTRIBUTE_PO_COLUMNS)
#undef ATTRIBUTE_PO_COLUMNS
    std::vector<std::string> battlePowerParamArr;  // derived: battlePowerParam split at "|"
};
