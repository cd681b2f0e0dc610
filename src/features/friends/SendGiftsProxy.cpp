/*
 * Sends the gift request to the server and offers the same call to the role screens through a
 * hook.
 */
#include "features/friends/SendGiftsProxy.h"

#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleNeighbours.h"

SendGiftsProxy::SendGiftsProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

SendGiftsProxy* SendGiftsProxy::Current() { return host::Registered<SendGiftsProxy>(); }

void SendGiftsProxy::SendToSendGifts(std::int32_t itemId, std::int32_t count, std::int64_t roleId) {
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_FRIEND_ITEM_COST);
    // Written as int, int, long: the order and the widths are the message's layout and must stay
    // as they are.
    request.WriteInt(itemId);
    request.WriteInt(count);
    request.WriteLong(roleId);
    NetMgr::Instance().SendRequest(request);
}

void SendGiftsProxy::InstallForRole() {
    RoleNeighbours::Instance().sendToSendGifts = [](std::int32_t itemId, std::int32_t count,
                                                    std::int64_t roleId) {
        // Current() is asked at each call, so the hook holds no pointer to a proxy; without one
        // the request is dropped.
        if (SendGiftsProxy* proxy = Current()) proxy->SendToSendGifts(itemId, count, roleId);
    };
}
