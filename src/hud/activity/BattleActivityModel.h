#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/records/DefendDungeonNewData.h"
#include "core/records/DungeonGuardData.h"
#include "util/time/ExactTimeRecord.h"

// The camp scores and captures of the camp battlefield.
struct MingGuangInfo {
    std::int32_t camp1score = 0;
    std::int32_t camp2score = 0;
    std::int32_t camp1capture = 0;
    std::int32_t camp2capture = 0;
};

// One player's standing in the camp battlefield.
struct MingGuangListInfo {
    std::int32_t killnum = 0;
    std::int32_t assist = 0;
    std::int32_t contrib = 0;
};

// One position on the camp battlefield's map: world coordinates times 100.
struct MiniMapPointInfo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    std::int32_t isTeam = 0;
    std::int32_t isSelf = 0;
};

// What the HUD reads of the arena and battlefield model: kill counts, camps, scores, standings,
// the map's positions and flags and the time record of each running battle (1 arena, 2 camp
// battlefield). A list that never arrived is empty (nullopt).
struct BattleActivityModel {
    std::int32_t leftDieNum = 0;
    std::int32_t rightDieNum = 0;
    std::int32_t myHSZDCamp = 0;
    std::optional<MingGuangInfo> curMingGuangInfo;
    std::optional<MingGuangListInfo> curMingGuangListInfo;
    std::optional<std::vector<std::shared_ptr<MingGuangListInfo>>> mingGuangList;
    std::optional<std::vector<std::optional<MiniMapPointInfo>>> miniMapPointList;
    std::optional<std::vector<std::int32_t>> miniMapQiZhiList;
    std::map<std::int32_t, ExactTimeRecord> DictTimeRecord;
};
