/*
 * Writes a role's new look or level into the account's list of role briefs, matched by role id; an
 * unknown id or an empty list changes nothing.
 */
#include "login/flow/UserPo.h"

// All nine look ids are int32, so the compiler accepts swapped arguments; check each call against
// this order.
void UserPo::changeDress(std::int64_t roleId, std::int32_t bodyId, std::int32_t dressFaceId,
                         std::int32_t horseId, std::int32_t wingId, std::int32_t weaponId,
                         std::int32_t bodyDressId, std::int32_t horseDressId, std::int32_t wingDressId,
                         std::int32_t weaponDressId) {
    for (RoleBriefVO& brief : listRoleBriefVo) {
        if (brief.roleId != roleId) continue;
        brief.BodyID = bodyId;
        brief.DressBodyID = bodyDressId;
        brief.HorseID = horseId;
        brief.DressHorseID = horseDressId;
        brief.WingID = wingId;
        brief.DressWingID = wingDressId;
        brief.WeaponID = weaponId;
        brief.DressWeaponID = weaponDressId;
        brief.DressFaceID = dressFaceId;
    }
}

void UserPo::ChanageLv(std::int64_t roleid, std::int32_t lv) {
    for (RoleBriefVO& brief : listRoleBriefVo)
        if (brief.roleId == roleid) brief.roleLv = lv;
}
