/*
 * Looks up guild activity records by id, requests an activity's extra award and derives the red
 * point from the activity list and those records.
 */
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/guild/activity/GangActivityList.h"
#include "features/guild/model/GangProxy.h"

const GangActivityVo* GangProxy::getGangActivityVoById(std::int32_t activityid) const {
    for (const GangActivityVo& entry : gangActivityList)
        if (entry.activityId == activityid) return &entry;
    return nullptr;
}

bool GangProxy::getActivityRedPoint() const {
    for (const ActivityVO* vo : GangActivityList()) {
        // An activity counts once num reaches recommendTimes: with 3 recommended, 2 is skipped and
        // 3 goes on to the flag.
        if (vo->num < vo->gameSystemPo->recommendTimes) continue;
        const GangActivityVo* entry = getGangActivityVoById(vo->id);
        // A missing record counts like flag 0.
        if (!entry || entry->flag == 0) return true;
    }
    return false;
}

void GangProxy::GuildActivityGetReward(std::int32_t activityId) {
    if (NetMgr* net = NetMgr::Existing())
        net->SendRequest(ProtocolIn::CMD_ACTIVITY_EXTRA_AWARD, {activityId});
}
