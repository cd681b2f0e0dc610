#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/activity/race/ParkourModel.h"

// One team member's best dungeons of the dragon gate this month and today (0 or less: none).
struct DragonGetTeamProgressVO {
    std::int64_t roleId = 0;
    std::int32_t monthMaxId = 0;
    std::int32_t todayMaxId = 0;
};

// A boss's health in hundredths of a percent (10000 full).
struct DragonBossHpInfoVO {
    std::int32_t monsterId = 0;
    std::int32_t percent = 0;
};

// What the HUD reads of the dragon-gate model. The HUD takes away the health records it draws.
struct DragonModel {
    std::int32_t curRaidId = 0;
    std::optional<std::vector<std::optional<DragonGetTeamProgressVO>>> dragonGetTeamProgressVOList;
    std::optional<std::vector<DragonBossHpInfoVO>> dragonBossHpInfoVOList;
};
