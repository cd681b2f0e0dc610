/*
 * Sends the use of a gift from the bag; the request names a bag cell, so the item id is first
 * turned into an index.
 */
#include "features/marriage/GiftUseRequest.h"

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemProxy.h"

void SendGiftUse(std::int32_t giftId, std::int32_t count, std::int64_t roleId) {
    const ItemProxy* items = ItemProxy::Current();
    const GiftUseRecord request{items ? items->GetIndexByID(giftId) : -100, count, roleId};
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_ITEM_USE, request));
}
