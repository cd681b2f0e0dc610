#include "features/shops/CommerceViewCommand.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/ShopBuyBody.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "ui/util/Util_ZAD.h"

void CommerceViewCommand::Execute(const host::Notification& notification) {
    if (notification.Name() != NotificationConstant::COMMERCETOTALVIEW_SEND_BUY) return;
    const std::optional<ShopBuyBody> buy = ShopBuyBody::Of(notification);
    if (!buy) {
        host::Log::Error("commerce: a buy without its row and count is not sent");
        return;
    }
    if (!Util_ZAD::canPutinBackpack()) return;
    Message::CommerceTradeRecord record;
    record.operation = 0;
    record.rows.push_back({buy->id, buy->count});
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_COMMERCE_SHOP_TRADE, record));
}
