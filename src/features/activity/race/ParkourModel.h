#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One race record of the player (10200): `startSec` and `endSec` on the server clock, `idx` the
// 0-based place of the current checkpoint in the type's list, `status` 1 running, 2 finished, and
// the best time of the type with its holder (empty and 0 when none).
struct ParkourInfoVO {
    std::int32_t type = 0;
    std::int32_t startSec = 0;
    std::int32_t endSec = 0;
    std::int32_t idx = 0;
    std::int32_t status = 0;
    std::string topRoleName;
    std::int32_t topSec = 0;
};

// The player's current race: `type` 0 none, 1 normal, 2 master; `reward` ("id|count" entries
// joined by ',') empty until the run is rewarded.
struct ParkourVO {
    std::int32_t type = 0;
    std::int32_t rank = 0;
    std::string reward;
};

// What the race keeps of the server's word, read by the HUD's race item as well as the race's own
// screens: whether activity 5115 is open, the records and the current race as last received (none
// before the first 10200), and whether a reward waits for its finish panel.
struct ParkourModel {
    bool isOpen = false;
    std::optional<std::vector<ParkourInfoVO>> parkourInfoVOList;
    std::optional<ParkourVO> parkourVO;
    bool isParkourReward = false;
    // Whether the hero runs to the checkpoint by itself; a dropped path request ends it.
    bool isParkourAutoFind = false;

    const ParkourInfoVO* GetParkourInfoVO(std::int32_t type) const {
        if (!parkourInfoVOList) return nullptr;
        for (const ParkourInfoVO& info : *parkourInfoVOList)
            if (info.type == type) return &info;
        return nullptr;
    }
};
