/*
 * Connects automatic battle to the skill model and the saved release choices by storing functions
 * in two shared seam objects. Each function looks up its source when called, so a model registered
 * or replaced after installation is still found.
 */
#include "registry/AutoBattleSkillSeam.h"

#include <optional>
#include <vector>

#include "account/UserPersistentData.h"
#include "combat/control/AutoBattleSeams.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeams.h"
#include "role/RoleInfoProxy.h"

void InstallAutoBattleSkillSeam() {
    // The record is read afresh on every call: the settings window saves it while the battle runs.
    SkillSeams::Instance().autoReleaseSettings = []() -> std::vector<std::int32_t> {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        if (!role) return {};
        const std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
        // No role and no saved record both give an empty list, the same as a role with no choices.
        if (!record) return {};
        return record->GetAutoSkillReleaseSettings(role->roleBaseInfo().roleid);
    };
    AutoBattleSeams& skills = AutoBattleSeams::Instance();
    skills.autoReleaseEquipedSkills = []() -> std::vector<std::int32_t> {
        const SkillProxy* proxy = SkillProxy::Current();
        return proxy ? proxy->GetAutoReleaseEquipedSkills() : std::vector<std::int32_t>{};
    };
    skills.skillCD = [](std::int32_t skillId) { return SkillProxy::getSkillCD(skillId); };
    skills.updateSkillCD = [](std::int32_t skillId, std::int32_t seconds) {
        // Without a skill model the cooldown update is dropped.
        if (SkillProxy* proxy = SkillProxy::Current()) proxy->updateSkillCD(skillId, seconds);
    };
    skills.skillSlotId = [](std::int32_t skillId) {
        const SkillProxy* proxy = SkillProxy::Current();
        // 0 is the answer when there is no skill model.
        return proxy ? proxy->GetSkillSlotIdBySkillId(skillId) : 0;
    };
}
