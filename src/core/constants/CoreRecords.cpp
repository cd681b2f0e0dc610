/*
 * Linear searches over a role's stored skill choices, matching on skill id.
 */
#include "core/constants/CoreRecords.h"

#include <algorithm>

// Tells a stored choice from none: an entry with selected false gives true here but false from
// GetSkillCheckedState.
bool UserOwnRoleVO::Contain(int skillId) const {
    return std::any_of(skillSettings.begin(), skillSettings.end(),
                       [skillId](const SkillSettingItemVO& s) { return s.skillId == skillId; });
}

bool UserOwnRoleVO::GetSkillCheckedState(int skillId) const {
    auto it = std::find_if(skillSettings.begin(), skillSettings.end(),
                           [skillId](const SkillSettingItemVO& s) { return s.skillId == skillId; });
    return it != skillSettings.end() && it->selected;
}
