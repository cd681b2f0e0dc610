#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

struct ItemVO;

// What the item tips ask of the subsystems above the item feature: the soul-stone model and the
// skill slots. An entry nobody filled answers as if that neighbour were not there: a soul-stone
// cell adds nothing (factor 1), a stone has no power, an affix has no suit row and no slot holds
// the skill.
struct ItemTipSeams : SeamOwner<ItemTipSeams> {
    // The bonus factor of the worn soul-stone cell of the stone's position.
    Seam<float(const ItemVO& stone)> soulStoneIncrease{this, "soulStoneIncrease", Provider::SoulStone, 1.0f};

    // A stone's battle power from its current attributes.
    Seam<std::int32_t(const ItemVO& stone)> soulStonePower{this, "soulStonePower", Provider::SoulStone};
    // The suit row of a suit affix as its suit name, "·" and its part name; none without a row.
    Seam<std::optional<std::string>(std::int32_t affixId)> soulStoneSuitName{this, "soulStoneSuitName",
                                                                             Provider::SoulStone};
    // The level of the skill in the first slot other than slot 6 that holds it; none when no such
    // slot holds it.
    Seam<std::optional<std::int32_t>(std::int32_t skillId)> slottedSkillLevel{this, "slottedSkillLevel",
                                                                              Provider::Skills};

    static float SoulStoneIncrease(const ItemVO& stone) { return Instance().soulStoneIncrease(stone); }
    static std::int32_t SoulStonePower(const ItemVO& stone) { return Instance().soulStonePower(stone); }
    static std::optional<std::string> SoulStoneSuitName(std::int32_t affixId) {
        return Instance().soulStoneSuitName(affixId);
    }
    static std::optional<std::int32_t> SlottedSkillLevel(std::int32_t skillId) {
        return Instance().slottedSkillLevel(skillId);
    }
};
