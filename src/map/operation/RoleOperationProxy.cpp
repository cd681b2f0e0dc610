/*
 * Sends the query about a player and turns the decoded answer into a facade notification.
 * SendToGetPlayerInfo stores the caller's type string, and ReceivePlayerInfo later attaches it,
 * since the reply does not carry it.
 */
#include "map/operation/RoleOperationProxy.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/friends/friend/FriendVO.h"
#include "host/mvc/FacadeLookup.h"
#include "map/operation/RoleOperationMessage.h"

RoleOperationProxy::RoleOperationProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RoleOperationProxy* RoleOperationProxy::Current() { return host::Registered<RoleOperationProxy>(); }

void RoleOperationProxy::SendToGetPlayerInfo(std::int64_t playerId, const std::string& type) {
    // There is one m_type for all queries, so an answer goes out with the type of the latest call.
    m_type = type;
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_ROLE_MINI_INFO_QUERY, Message::RoleMiniQueryRecord{playerId}));
}

void RoleOperationProxy::ReceivePlayerInfo(const FriendVO& record) {
    NotifyFacade(NotificationConstant::ROLE_OPERATION_VIEW_RECEIVE_PLAYER_INFO, record, m_type);
}

void RoleOperationProxy::ReceiveDeleteInfo(std::int64_t id) {
    NotifyFacade(NotificationConstant::ROLE_OPERATION_VIEW_ROLE_HAS_DELETED, id);
}
