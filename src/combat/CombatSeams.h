#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/seam/Seam.h"

struct NewSkillPo;

// What action combat asks of the services beside it that it may not include (the team, the
// camera, the HUD; the team membership and the camps are shared facts). Each fills its entries when it
// registers; an entry nobody filled answers as if the service were not there.
struct CombatSeams : SeamOwner<CombatSeams> {
    // The orbit camera is turning back to its rest angle (no camera effect then).
    Seam<bool()> cameraResettingAngle{this, "cameraResettingAngle", Provider::OrbitCamera};
    // The team model's hit-point share of a member (role id, 0 to 100); while it is empty the
    // share goes nowhere.
    Seam<void(std::int64_t roleId, int percent)> teamMemberHpPercent{this, "teamMemberHpPercent",
                                                                     Provider::Team};
    // The body of "BATTLE_WARNING_ALERT" (the HUD's warning record) for a cast of a skill with a
    // warning: skill id, caster id, target ids, the skill's row; no alert while it is empty.
    Seam<std::any(std::int32_t skillId, std::int32_t castId, const std::vector<std::int32_t>& ids,
                  const NewSkillPo& skill)>
        battleWarning{this, "battleWarning", Provider::Hud};

    static bool CameraResettingAngle();
};
