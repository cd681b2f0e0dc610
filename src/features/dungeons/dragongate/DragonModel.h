#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A member's card pick after a won gate: the gate's dungeon and the 1-based card.
struct DragonSelectOneVO {
    std::int64_t roleId = 0;
    std::int32_t raidId = 0;
    std::int32_t index = 0;
};

// The player's own progress: the gate scene reached (the scenes before it count as open), the
// progress count in it, and the highest gate dungeons cleared today and this month (0: none).
struct DragonGetLastVO {
    std::int32_t sceneId = 0;
    std::int32_t count = 0;
    std::int32_t todayMaxId = 0;
    std::int32_t monthMaxId = 0;
};

// One team member's best gate dungeons of today and of this month (0: none).
struct DragonGetTeamProgressVO {
    std::int64_t roleId = 0;
    std::int32_t todayMaxId = 0;
    std::int32_t monthMaxId = 0;
};

// The first team that cleared a gate: members joined by ',', each "career|name", the leader first.
struct DragonGetFirstTeamInfoVO {
    std::int32_t raidId = 0;
    std::string teamInfo;
};

// A member's drops after the card pick: "item id|count" entries joined by ','.
struct DragonDropInfoVO {
    std::int64_t roleId = 0;
    std::string dropInfo;
};

// A boss's health in ten-thousandths (10000 full).
struct DragonBossHpInfoVO {
    std::int32_t monsterId = 0;
    std::int32_t percent = 0;
};

// What the dragon gate keeps of the server's word, read by its own screens and by the HUD's battle
// info view. Every record is the latest of its kind, none before the first. The boss records wait
// for the HUD, which takes away those it draws; the list itself is never replaced.
struct DragonModel {
    std::optional<DragonGetLastVO> dragonGetLastVO;
    std::optional<std::vector<std::optional<DragonGetTeamProgressVO>>> dragonGetTeamProgressVOList;
    // The gate the whole team is due to challenge; 0 until the team's progress is worked out.
    std::int32_t curRaidId = 0;
    std::optional<DragonSelectOneVO> dragonSelectOneVO;
    std::optional<DragonDropInfoVO> dragonDropInfoVO;
    std::optional<DragonGetFirstTeamInfoVO> dragonGetFirstTeamInfoVO;
    std::optional<std::vector<DragonBossHpInfoVO>> dragonBossHpInfoVOList{std::in_place};
};
