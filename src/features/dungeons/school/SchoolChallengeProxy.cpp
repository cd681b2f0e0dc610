/*
 * Keeps the school challenge's state and talks to the server about it. Requests go out through
 * Send; the decoders bring the answers to OnChallengeInfo and OnReward, which store them and send
 * the same update notification, so a listener reads the new state from the proxy's fields.
 */
#include "features/dungeons/school/SchoolChallengeProxy.h"

#include <utility>

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

namespace {

// Without an existing NetMgr the request is dropped, neither queued nor reported.
void Send(const ByteArray& request) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(request);
}

// Leaves m_reward alone, so a fresh list of opponents does not wipe the boxes taken that OnReward
// stored on the chiefs' grade.
void Fill(SchoolChallengeVO& grade, std::int32_t number, std::int32_t passes,
          std::vector<ChallengeRoleInfo> roles) {
    grade.m_challengeGrade = number;
    grade.m_passSum = passes;
    grade.m_currentGradeRoleInfo = std::move(roles);
}

}  // namespace

SchoolChallengeProxy::SchoolChallengeProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

SchoolChallengeProxy* SchoolChallengeProxy::Current() { return host::Registered<SchoolChallengeProxy>(); }

void SchoolChallengeProxy::OnChallengeInfo(std::vector<ChallengeRoleInfo> chiefs,
                                           std::vector<ChallengeRoleInfo> teachers,
                                           ChallengeRoleInfo profession) {
    // Grade number, then opponents to beat: four chiefs, three teachers, one grand master.
    Fill(m_schoolFirstChallengeVO, 3, 4, std::move(chiefs));
    Fill(m_schoolTeacherChallengeVO, 2, 3, std::move(teachers));
    Fill(m_schoolProfessionChallengeVO, 1, 1, {std::move(profession)});
    SendNotification(NotificationConstant::UI_ACTIVITY_SCHOOL_CHALLENGE_UPDATE);
}

void SchoolChallengeProxy::OnReward(std::string reward) {
    // Replaces the whole list of boxes, so each answer must name every box taken so far.
    m_schoolFirstChallengeVO.m_reward = std::move(reward);
    SendNotification(NotificationConstant::UI_ACTIVITY_SCHOOL_CHALLENGE_UPDATE);
}

void SchoolChallengeProxy::RequestChallengeInfo() const { Send(ByteArray(ProtocolIn::CMD_MENPAI_RAID_INFO)); }

void SchoolChallengeProxy::RequestReward(std::int32_t box) const {
    ByteArray request(ProtocolIn::CMD_MENPAI_REWARD);
    request.WriteByte(static_cast<std::uint8_t>(box));
    Send(request);
}

void SchoolChallengeProxy::Reset() {
    m_currentIndex = kChiefRank;
    m_currentName.clear();
}
