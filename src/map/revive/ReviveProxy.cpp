/*
 * Keeps the hero's revive counts and killer, sends revive requests, and turns a successful result
 * into notifications. It does not touch the window: ReviveMediator reads these fields and hears
 * the notifications.
 */
#include "map/revive/ReviveProxy.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "map/revive/ReviveRecords.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;
}

ReviveProxy::ReviveProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ReviveProxy* ReviveProxy::Current() { return host::Registered<ReviveProxy>(); }

void ReviveProxy::Reset() {
    m_killer.Reset();
    // -1 marks counts not yet told, and fails the same "at least 1" tests as 0.
    m_freeNum = m_reviveNum = m_itemNum = -1;
    m_roleDied = false;
}

void ReviveProxy::SendToRevive(std::int32_t reviveType) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_ROLE_REVIVE_INFO, Message::ReviveRequestRecord{reviveType}));
}

void ReviveProxy::ReceiveNums(std::int32_t freeNum, std::int32_t reviveNum, std::int32_t itemNum) {
    m_freeNum = freeNum;
    m_reviveNum = reviveNum;
    m_itemNum = itemNum;
}

void ReviveProxy::DoRoleRevive(std::int32_t isRevive) {
    if (isRevive != 1) return;
    const QOVActivityProxy* activity = QOVActivityProxy::Current();
    if (activity && activity->isOpenGangWarsFinal) NotifyFacade(N::GANG_WARS_FINAL_CLOSE_REVIVE_INFO);
    // False with type "1" is the pair on which ReviveMediator::OnRevive ends the dead state and
    // clears m_roleDied.
    NotifyFacade(N::ROLE_REVIVE, false, std::string("1"));
    NotifyFacade(N::ROLE_REVIVED);
    NotifyFacade(N::ROLE_CONTROL_RESUME_AUTO_ATTACK);
}

void ReviveProxy::GetKiller(const std::any& body) {
    const std::int32_t* id = std::any_cast<std::int32_t>(&body);
    // A body of another type is ignored like -1.
    if (!id || *id == -1) return;
    SceneController* scene = SceneController::instance();
    // Without a scene the killer is cleared.
    m_killer = scene ? scene->getCharacter(*id) : nullptr;
}
