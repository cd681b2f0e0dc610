#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/seam/Seam.h"

// What the growth guide asks of the companions and the skills, which sit above it: whether the
// companion in battle can level up, foster (or break through) and devour now, and the skill slots.
// Empty: it cannot, and there are no slots.
struct GrowUpSeams : SeamOwner<GrowUpSeams> {
    // One skill slot as the skill model holds it.
    struct SkillSlot {
        std::int32_t id = 0;
        std::int32_t lv = 0;
        std::int32_t skillId = 0;
    };

    Seam<bool()> fightHeroHaveRedPoint{this, "fightHeroHaveRedPoint", Provider::Companions};
    Seam<bool()> fightHeroCanCulture{this, "fightHeroCanCulture", Provider::Companions};
    Seam<bool()> fightHeroCanDev{this, "fightHeroCanDev", Provider::Companions};
    // The skill model's slots in its order; none before the server sent the slot list.
    Seam<std::optional<std::vector<SkillSlot>>()> skillSlots{this, "skillSlots", Provider::Skills};
    // Some slot below the role's level has its next level covered (the skill model's own test).
    Seam<bool()> isSlotCanUpgrade{this, "isSlotCanUpgrade", Provider::SkillModel};
};
