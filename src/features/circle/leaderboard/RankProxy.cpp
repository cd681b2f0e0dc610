/*
 * Sends leaderboard requests and keeps the latest answer, registering itself as a data model on
 * construction.
 */
#include "features/circle/leaderboard/RankProxy.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/mvc/FacadeLookup.h"

RankProxy::RankProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RankProxy* RankProxy::Current() { return host::Registered<RankProxy>(); }

void RankProxy::sendFilterRank(const FilterRankRequestVO& request) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_RANKLIST, request));
}

void RankProxy::updateRankList(const RankVO& answer) {
    // Stored before the notification, so that a listener reading rankVo finds the new answer, not
    // the previous one.
    rankVo = answer;
    NotifyFacade(NotificationConstant::UPDATE_RANK);
}
