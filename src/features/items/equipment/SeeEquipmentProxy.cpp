/*
 * Sends two queries about another player and passes the decoded answers on as notifications.
 * SeeEquipmentMessage calls the Get methods when an answer arrives, and SeeEquipmentMediator
 * receives what they send.
 */
#include "features/items/equipment/SeeEquipmentProxy.h"

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ItemVO.h"
#include "features/items/equipment/SeeEquipmentMessage.h"
#include "features/items/model/PlayerRoleEquipVO.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

SeeEquipmentProxy::SeeEquipmentProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

SeeEquipmentProxy* SeeEquipmentProxy::Current() { return host::Registered<SeeEquipmentProxy>(); }

void SeeEquipmentProxy::SendToGetPlayEquipInfo(std::int64_t id) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_ROLE_QUERY, Message::RoleQueryRequest{id}));
}

// Nothing here remembers which slot was asked. The mediator keeps the tapped piece's id and writes
// it into the record when the answer comes.
void SeeEquipmentProxy::SendToGetEquipDetail(std::int64_t playerId, std::int32_t equipIndex) {
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_ROLE_QUERY_EQUIP,
                                                  Message::RoleQueryEquipRequest{playerId, equipIndex}));
}

void SeeEquipmentProxy::GetPlayerEquipInfo(const PlayerRoleEquipVO& summary) {
    SendNotification(NotificationConstant::SEND_TO_GET_PLAYER_EQUIP_INFO, summary);
}

void SeeEquipmentProxy::GetAppointEquipInfo(const ItemVOPtr& record) {
    // A null record goes out as a notification without a body, which the mediator answers with its
    // offline tip.
    if (record)
        SendNotification(NotificationConstant::SEND_TO_GET_EQUIP_DETAIL, record);
    else
        SendNotification(NotificationConstant::SEND_TO_GET_EQUIP_DETAIL);
}
