/*
 * Turns a use notification into a request to the server, finding the bag cell itself when the
 * sender named none.
 */
#include "features/items/ItemCommand.h"

#include <any>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/UserItemVo.h"
#include "core/wire/ByteArray.h"
#include "features/items/ItemProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "ui/tips/PopTips.h"

void ItemCommand::Execute(const host::Notification& notification) {
    if (notification.Name() != NotificationConstant::SEND_USER_ITEM) return;
    const auto* use = std::any_cast<UserItemVo>(&notification.Body());
    if (!use) return host::Log::Error("SEND_USER_ITEM without a UserItemVo");
    // A negative index asks for a search, which takes the item's lowest bag cell. An index of 0 or
    // more is sent as given, without a look into the bag.
    std::int32_t index = use->index;
    if (index < 0) {
        const ItemProxy* items = ItemProxy::Current();
        const ItemVO* found = items ? items->FirstParcelItem(use->itemID) : nullptr;
        if (!found) {
            PopTips::ShowPopTips("该道具不存在");
            return;
        }
        index = found->index;
    }
    // The fields carry no names on the wire, so their order and widths are the format: index,
    // count, then the item id as a long.
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_ITEM_USE);
    request.WriteInt(index);
    request.WriteInt(use->userCount);
    request.WriteLong(use->itemID);
    NetMgr::Instance().SendRequest(request);
}
