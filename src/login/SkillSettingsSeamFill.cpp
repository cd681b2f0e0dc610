#include "login/SkillSettingsSeamFill.h"

#include <optional>
#include <vector>

#include "account/UserPersistentData.h"
#include "features/skills/SkillSeams.h"
#include "role/RoleInfoProxy.h"

void FillSkillSettingsSeam() {
    // The record is read afresh on every call: the settings window saves it while the battle runs.
    SkillSeams::Instance().autoReleaseSettings = []() -> std::vector<std::int32_t> {
        RoleInfoProxy* role = RoleInfoProxy::Current();
        if (!role) return {};
        const std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
        if (!record) return {};
        return record->GetAutoSkillReleaseSettings(role->roleBaseInfo().roleid);
    };
}
