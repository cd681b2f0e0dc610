/*
 * Holds what the server last reported about the bonfire party and sends the player's requests.
 * Requests leave through one local helper and wait for no reply; answers arrive later through the
 * Receive methods, which write the public fields before raising a notification, so a listener
 * reads values already updated. A dice phase begins with StartDicePhase, and CheckAllReady holds
 * back the result notification until both ready flags are set.
 */
#include "features/guildwar/bonfire/FactionBonfireProxy.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameSystemPo.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {
using N = NotificationConstant;

// Without an existing NetMgr the request is dropped silently, so callers cannot tell whether it
// went out.
void Send(std::int32_t command, RequestList values = {}) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(command, std::move(values));
}
}  // namespace

FactionBonfireProxy::FactionBonfireProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

FactionBonfireProxy* FactionBonfireProxy::Current() { return host::Registered<FactionBonfireProxy>(); }

void FactionBonfireProxy::SendToOpenBonFire() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // A missing role and a guild id below 1 get the same tip.
    if (!role || role->roleBaseInfo().guildId < 1) {
        PopTips::ShowPopTips("当前没有帮会，请先加入一个帮会！");
        return;
    }
    // A missing activity row gives limit 0, which refuses no level from 0 up.
    const std::int32_t limit = GetLevelLimit();
    if (role->roleBaseInfo().level < limit) {
        PopTips::ShowPopTips(std::to_string(limit) + "级开放帮派篝火，请努力提升等级！");
        return;
    }
    host::UserLines::Say("guild: entering the guild territory");
    Send(ProtocolIn::CMD_GUILDFIRE_ENTER_LAND);
}

void FactionBonfireProxy::SendToDice() { Send(ProtocolIn::CMD_GUILDFIRE_DICENUMBER); }

void FactionBonfireProxy::SendToDrink() { Send(ProtocolIn::CMD_GUILDFIRE_DRINK); }

void FactionBonfireProxy::SendTheRightAnswerToServer(bool right) {
    // The phase is read at the moment of sending, so call this while its question is still
    // current: a right answer in phase 3 sends 3 and 1.
    Send(ProtocolIn::CMD_GUILDFIRE_ANSWER_RIGHT, {m_state, std::int32_t{right ? 1 : 0}});
}

std::int32_t FactionBonfireProxy::GetLevelLimit() {
    const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(FactionBonfireID);
    return row ? row->openLv : 0;
}

std::optional<QuestionBankPo> FactionBonfireProxy::GetCurQuestionData(std::int32_t questionId) {
    const std::vector<QuestionBankPo>& rows = StaticDataManager::Instance().GetStaticData<QuestionBankPo>();
    // The lower bound is tested first, so the cast to an unsigned size never sees a negative id.
    // With 200 rows, id 200 reads index 199 and id 201 gives none.
    if (questionId < 1 || static_cast<std::size_t>(questionId) > rows.size()) return std::nullopt;
    return rows[static_cast<std::size_t>(questionId) - 1];
}

void FactionBonfireProxy::ReceiveBonFireData(std::int32_t bonfireTime, std::int32_t peopleNum,
                                             std::int32_t exp, std::int32_t questionCount) {
    m_bonfireTime = bonfireTime;
    m_peopleNums = peopleNum;
    m_expCount = exp;
    // -1 stands for all questions asked and is stored as 5.
    m_curQuestionCount = questionCount == -1 ? MaxQuestionNum : questionCount;
    NotifyFacade(N::FACTION_BONFIRE_SHOW);
}

void FactionBonfireProxy::ReceiveBonFireState(std::int32_t state, std::int32_t leftTime,
                                              std::int32_t rightNum, std::int32_t curQuestionId) {
    m_state = state;
    m_remainderTime = leftTime;
    m_rightNum = rightNum;
    m_curQuestId = curQuestionId;
    // The fields change on every call, but a phase with no seconds left is stored without a
    // notification.
    if (leftTime > 0) NotifyFacade(N::FACTION_BONFIRE_STATE);
}

void FactionBonfireProxy::ReceiveDiceResult(std::int32_t dice1, std::int32_t dice2, std::int32_t dice3) {
    m_diceRusult1 = dice1;
    m_diceRusult2 = dice2;
    m_diceRusult3 = dice3;
    m_meIsReady = true;
    CheckAllReady();
}

void FactionBonfireProxy::ReceiveAllDiceResult(DiceResult row) {
    // The list comes into being with its first row; rows keep the order they arrive in.
    if (!m_drList) m_drList.emplace();
    m_drList->push_back(std::move(row));
}

void FactionBonfireProxy::CheckAllReady() {
    if (m_meIsReady && m_otherIsReady) NotifyFacade(N::FACTION_DICE_RESULT);
}

void FactionBonfireProxy::StartDicePhase() {
    m_meIsReady = false;
    m_otherIsReady = false;
    // Clearing keeps the list present but empty, so readers must test for emptiness as well as
    // presence.
    if (m_drList) m_drList->clear();
}

// Raises no notification, so open screens are not told that the values went back.
void FactionBonfireProxy::Reset() {
    m_state = -1;
    m_remainderTime = -1;
    m_curQuestId = -1;
    m_bonfireTime = -1;
    m_curQuestionCount = -1;
    m_diceRusult1 = -1;
    m_diceRusult2 = -1;
    m_diceRusult3 = -1;
    m_curQbp.reset();
    m_peopleNums = 50;
    m_expCount = 150;
    m_rightNum = 0;
    if (m_drList) m_drList.emplace();
}
