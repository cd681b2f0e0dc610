#include "features/shops/ShopViewCommand.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/shops/ShopBuyBody.h"
#include "features/shops/ShopViewMessage.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "ui/util/Util_ZAD.h"

void ShopViewCommand::Execute(const host::Notification& notification) {
    if (notification.Name() != NotificationConstant::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY) return;
    const std::optional<ShopBuyBody> buy = ShopBuyBody::Of(notification);
    if (!buy) {
        host::Log::Error("score shop: a purchase without its row and count is not sent");
        return;
    }
    if (!Util_ZAD::canPutinBackpack()) return;
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_INTEGRAL_SHOP_BUY,
                                                  Message::ShopBuyRequestRecord{buy->id, buy->count}));
}
