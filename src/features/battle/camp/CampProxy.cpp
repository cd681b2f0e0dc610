/*
 * Holds what the server told of the role's camp and sends the camp requests. The two yes-or-no
 * questions below only read the record in m_campVO, and a new set of scores is stored first and
 * then announced to whoever listens. A request changes nothing here, so the record stays as it was
 * until an answer is written into it.
 */
#include "features/battle/camp/CampProxy.h"

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/PvpGradePo.h"
#include "core/wire/ByteArray.h"
#include "features/battle/camp/CampRecords.h"
#include "host/mvc/FacadeLookup.h"

namespace {

void Send(std::int32_t command) { NetMgr::Instance().SendRequest(ByteArray::Create(command)); }

}  // namespace

CampProxy::CampProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

CampProxy* CampProxy::Current() { return host::Registered<CampProxy>(); }

bool CampProxy::haveRewardToReceive() const {
    // A target of 0 means nothing is pending; without the first test, 0 kills against a target of
    // 0 would count as reached.
    return m_campVO.m_maxKillNum > 0 && m_campVO.m_killNum >= m_campVO.m_maxKillNum;
}

bool CampProxy::canGradePointExp() const {
    if (m_campVO.m_grade <= 0 || m_campVO.m_grade == kTopGrade) return false;
    const PvpGradePo* row = StaticDataManager::Instance().GetStaticData<PvpGradePo>(m_campVO.m_grade);
    // With a need of 500, 499 experience is not enough and 500 is; a rank without a row answers
    // false.
    return row && m_campVO.m_exp >= row->needGradePoint;
}

void CampProxy::UpdateCampPvpScore(CampPvpScores values) {
    PvpScores = std::move(values);
    // The parameter was moved from, so the member is sent; a listener that reads the proxy finds
    // the same array.
    SendNotification(NotificationConstant::UPDATE_CAMPPVPSCORE, PvpScores);
}

void CampProxy::RequestCampBasicInfo() { Send(ProtocolIn::CMD_CAMP_GETCOUNT); }

void CampProxy::RequestJoinCamp(std::int32_t camp, bool recommended) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CAMP_JOIN, Message::CampJoinRequestRecord{camp, recommended ? 1 : 0}));
}

void CampProxy::RequestChangeCamp(std::int32_t camp) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CAMP_CHANGE, Message::CampChangeRequestRecord{camp}));
}

void CampProxy::RequestJunJieUp() { Send(ProtocolIn::CMD_CAMP_UPJUNJIE); }
void CampProxy::RequestRecommend() { Send(ProtocolIn::CMD_CAMP_RECOMMEND); }
void CampProxy::RequestKillReward() { Send(ProtocolIn::CMD_CAMP_REWARD_KILLNUMWEEKLY); }
void CampProxy::RequestChangeInfo() { Send(ProtocolIn::CMD_CAMP_CHANGE_INFO); }
void CampProxy::RequestEnter() { Send(ProtocolIn::CMD_CAMP_GET_MAPID); }
