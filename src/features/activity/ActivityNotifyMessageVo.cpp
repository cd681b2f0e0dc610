/*
 * Stamps a new reminder with the local time and derives its id and sort score from what it was
 * made with.
 */
#include "features/activity/ActivityNotifyMessageVo.h"

#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "host/system/LocalTime.h"

ActivityNotifyMessageVo::ActivityNotifyMessageVo(std::int32_t type, std::int32_t madeWithId)
    : notifyType(static_cast<NotifyMessageType>(type)), madeType(type), madeId(madeWithId) {
    const host::LocalTimeReading now = host::LocalTime::Now();
    notifyTime = DateTime{now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond};
    if (notifyType == NotifyMessageType::Team) {
        // The id passed in is kept only in madeId here.
        id = kTeamId;
        sortScore = kTeamSortScore;
        return;
    }
    id = madeWithId;
    // Without a table row for the id, sortScore stays 0.
    if (const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(madeWithId))
        sortScore = row->position;
}
