#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/records/BattleActivityRecords.h"
#include "core/records/DefendDungeonNewData.h"
#include "core/records/DungeonGuardData.h"
#include "util/time/ExactTimeRecord.h"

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
