#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// A companion's training row, by quality and rebirth count: its level cap (`Mlv`), breakthroughs
// allowed before any rebirth (`Break`), awakening steps, passive-skill slots, the common fragment
// and the rebirth's cost and player level.
struct HeroTrainPo : TableRecord<HeroTrainPo> {
    static constexpr StaticDataMapping Mapping{"HeroTrain"};

#define HERO_TRAIN_PO_COLUMNS(COLUMN)       \
    COLUMN(std::int32_t, Id)                \
    COLUMN(std::int32_t, Reincarnation)     \
    COLUMN(std::int32_t, Quality)           \
    COLUMN(std::int32_t, Break)             \
    COLUMN(std::int32_t, Eat)               \
    COLUMN(std::int32_t, EatExp)            \
    COLUMN(std::int32_t, ReincarnationCost) \
    COLUMN(std::int32_t, Mlv)               \
    COLUMN(std::int32_t, SkillSlot)         \
    COLUMN(std::int32_t, BreakNumber)       \
    COLUMN(std::int32_t, Common)            \
    COLUMN(std::int32_t, rolelv)
    TABLE_COLUMNS(HERO_TRAIN_PO_COLUMNS)
#undef HERO_TRAIN_PO_COLUMNS
};
