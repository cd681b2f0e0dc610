#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A soul-stone item: its making group and what making, washing and decomposing it cost or yield.
// The row id is the stone's item id; the texts are read by the screens that spend them.
struct SoulStonePo : TableRecord<SoulStonePo> {
    static constexpr StaticDataMapping Mapping{"SoulStone"};

#define SOUL_STONE_PO_COLUMNS(COLUMN)          \
    COLUMN(std::int32_t, makeType)             \
    COLUMN(std::string, makeTypeName)          \
    COLUMN(std::string, backAtbNum)            \
    COLUMN(std::int32_t, backAtbBase)          \
    COLUMN(std::int32_t, superAtbChance)       \
    COLUMN(std::string, soulStoneComposeCost)  \
    COLUMN(std::string, superComposeExtraCost) \
    COLUMN(std::int32_t, soulStoneHoleCount)   \
    COLUMN(std::string, soulStoneSuit)         \
    COLUMN(std::string, superSoulStoneSuit)    \
    COLUMN(std::string, soulStoneResolve)      \
    COLUMN(std::string, soulStoneRemakeCost)
    TABLE_COLUMNS(SOUL_STONE_PO_COLUMNS)
#undef SOUL_STONE_PO_COLUMNS
};
