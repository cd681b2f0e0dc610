#pragma once

#include <cstdint>
#include <vector>

#include "core/seam/Seam.h"

// What automatic battle asks of the skill model, which lives above combat. An entry nobody filled
// answers as if no skill were marked for automatic release, every cool-down were 0 and no slot held
// the skill.
struct AutoBattleSeams : SeamOwner<AutoBattleSeams> {
    // The equipped skills marked for automatic release, in slot order.
    Seam<std::vector<std::int32_t>()> autoReleaseEquipedSkills{this, "autoReleaseEquipedSkills",
                                                               Provider::Skills};
    // The skill's table cool-down in whole seconds.
    Seam<std::int32_t(std::int32_t skillId)> skillCD{this, "skillCD", Provider::Skills};
    // Starts the skill's cool-down and tells the HUD.
    Seam<void(std::int32_t skillId, std::int32_t seconds)> updateSkillCD{this, "updateSkillCD",
                                                                         Provider::Skills};
    // The slot (1 to 6) holding the skill, 0 when none.
    Seam<std::int32_t(std::int32_t skillId)> skillSlotId{this, "skillSlotId", Provider::Skills};
};
