#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// One affix of a soul-stone suit; the rows of a suit share `suitid`, and the row of part 1 carries
// the suit's passive skills. The row id is the affix id.
struct SoulStoneSuitPo : TableRecord<SoulStoneSuitPo> {
    static constexpr StaticDataMapping Mapping{"SoulStoneSuit"};
    static constexpr std::size_t kStages = 4;

#define SOUL_STONE_SUIT_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, suitid)            \
    COLUMN(std::string, suitname)           \
    COLUMN(std::int32_t, partsNumber)       \
    COLUMN(std::int32_t, partsid)           \
    COLUMN(std::string, partsname)          \
    COLUMN(std::int32_t, rank)              \
    COLUMN(std::int32_t, sealGetChance)     \
    COLUMN(std::string, sealCostCount)      \
    COLUMN(std::string, levelUpNeed)        \
    COLUMN(std::string, suitPassiveSkillId) \
    COLUMN(std::int32_t, sealItemId)        \
    COLUMN(std::int32_t, sealSuccessRate)   \
    COLUMN(std::int32_t, failLuckyPoint)    \
    COLUMN(std::string, icon)               \
    COLUMN(std::string, description)        \
    COLUMN(std::string, battlePower)
    TABLE_COLUMNS(SOUL_STONE_SUIT_PO_COLUMNS)
#undef SOUL_STONE_SUIT_PO_COLUMNS

    // Read at load, as the red point asks for every bag stone's power on each bag change (the
    // model logs a broken text where it meets one). The power per suit stage 0 to 3: none unless
    // `battlePower` is exactly four numbers.
    std::optional<std::vector<std::int32_t>> battlePowerArr;
    // The points each affix needs for stage 0 to 1, 1 to 2 and 2 to 3, up to the first piece that
    // is no number.
    std::vector<std::int32_t> levelUpNeedArr;

    void Load() override;

    // "suitname·partsname".
    std::string SuitPartsName() const;
};
