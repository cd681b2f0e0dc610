#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The player's current race: `type` 0 none, 1 normal, 2 speed; `reward` empty while unfinished.
struct ParkourVO {
    std::int32_t type = 0;
    std::string reward;
};

// One race record: `startSec` on the server clock, `status` 1 running, 2 finished.
struct ParkourInfoVO {
    std::int32_t type = 0;
    std::int64_t startSec = 0;
    std::int32_t status = 0;
};

// What the HUD reads of the race model.
struct ParkourModel {
    bool isOpen = false;
    std::optional<ParkourVO> parkourVO;
    std::optional<std::vector<ParkourInfoVO>> parkourInfoVOList;

    const ParkourInfoVO* GetParkourInfoVO(std::int32_t type) const {
        if (!parkourInfoVOList) return nullptr;
        for (const ParkourInfoVO& info : *parkourInfoVOList)
            if (info.type == type) return &info;
        return nullptr;
    }
};
