/*
 * Hooks the activity model and the activity table up to the dungeon screens by storing four
 * functions in the shared DungeonSeams object. Two of them look up the current activity proxy at
 * each call, so they may be installed before a proxy exists. The other two read the static table
 * by activity id.
 */
#include "features/activity/DungeonActivitySeams.h"

#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/dungeons/DungeonSeams.h"

void FillDungeonActivitySeams() {
    DungeonSeams& dungeons = DungeonSeams::Instance();
    dungeons.activityPointArrived = [](std::int32_t activityId, std::int32_t points) {
        QOVActivityProxy* activity = QOVActivityProxy::Current();
        if (!activity) return;
        activity->updateActivityPoint(activityId, points);
        // Goes up for whichever activity id arrives, after the points are stored, so a reader that
        // sees a new count finds the new points in place.
        ++activity->isDreamLandPointUpdated;
    };
    dungeons.activityRunsWhenOpen = [](std::int32_t activityId) -> std::optional<std::int32_t> {
        QOVActivityProxy* activity = QOVActivityProxy::Current();
        const ActivityVO* vo = activity ? activity->getActivityVO(activityId) : nullptr;
        // No value means no model, no record or not opened by the server; an open activity with no
        // runs yet answers 0.
        if (!vo || !vo->openStateByServer) return std::nullopt;
        return vo->num;
    };
    dungeons.activityRecommendTimes = [](std::int32_t activityId) -> std::optional<std::int32_t> {
        const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(activityId);
        if (!row) return std::nullopt;
        return row->recommendTimes;
    };
    dungeons.activityPlayerCount = [](std::int32_t activityId) {
        const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(activityId);
        // A missing row gives 0 here, while the recommended-times question above gives no value.
        return row ? row->needPlayerNum : 0;
    };
}
