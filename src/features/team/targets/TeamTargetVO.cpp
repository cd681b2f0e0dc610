/*
 * Reads a target's values from its table row and checks the player's level against the row's show
 * range. The getters go through Row, so a target without a row answers from an empty record.
 */
#include "features/team/targets/TeamTargetVO.h"

#include "core/records/TeamPo.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"

namespace {
const TeamPo& Row(const TeamPo* row) {
    // Static, so the returned reference stays valid after the call.
    static const TeamPo kEmpty{};
    return row ? *row : kEmpty;
}
}  // namespace

std::int32_t TeamTargetVO::GetID() const { return Row(PO).id; }
std::string TeamTargetVO::GetCatalogName() const { return Row(PO).targetName; }
std::string TeamTargetVO::GetTagName() const { return Row(PO).tagName; }
std::string TeamTargetVO::GetTargetActiveName() const { return Row(PO).targetActive; }
std::int32_t TeamTargetVO::GetGroupID() const { return Row(PO).targetGroup; }
std::int32_t TeamTargetVO::GetShowMinLevel() const { return Row(PO).showMinLv; }
std::int32_t TeamTargetVO::GetShowMaxLevel() const { return Row(PO).showMaxLv; }

bool TeamTargetVO::GetEnable() const {
    const std::int32_t level = PlayerLevel();
    // With a range of 10 to 60, levels 10 and 60 pass and 61 does not.
    return GetShowMinLevel() <= level && level <= GetShowMaxLevel();
}

std::int32_t TeamTargetVO::PlayerLevel() {
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    // Level 0 disables each target whose range starts above 0.
    return role ? role->roleBaseInfo().level : 0;
}
