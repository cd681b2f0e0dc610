/*
 * Turns score-shop notifications into network requests, sending at most one for each call of
 * Execute. The notification's name picks the request, and where a body is needed it is checked
 * first, so an unusable one ends in an error log and no message. The command keeps no state: the
 * answers come in through ShopViewMessage, which hands them to ShopViewProxy.
 */
#include "features/shops/ShopViewCommand.h"

#include <cstdint>
#include <optional>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/shops/ShopBuyBody.h"
#include "features/shops/ShopViewMessage.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "ui/util/Util_ZAD.h"

void ShopViewCommand::Execute(const host::Notification& notification) {
    using N = NotificationConstant;
    if (notification.Name() == N::SHOPVIEW_CMD_INTEGRAL_SHOP_OPEN) {
        NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_INTEGRAL_SHOP_OPEN));
        return;
    }
    if (notification.Name() == N::SHOPVIEW_CMD_POINT_CUMULATE) {
        const std::int32_t* currency = notification.BodyAs<std::int32_t>();
        if (!currency) {
            host::Log::Error("score shop: a cumulated total asked without its currency is not sent");
            return;
        }
        NetMgr::Instance().SendRequest(
            wire::Outgoing(ProtocolIn::CMD_POINT_CUMULATE, Message::PointCumulateRequestRecord{*currency}));
        return;
    }
    // Every other name ends here without a log, so a new request needs its own branch above this
    // line.
    if (notification.Name() != N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY) return;
    const std::optional<ShopBuyBody> buy = ShopBuyBody::Of(notification);
    if (!buy) {
        host::Log::Error("score shop: a purchase without its row and count is not sent");
        return;
    }
    // Asked only after the body proved usable, so a malformed purchase is logged without also
    // telling the player about the bag.
    if (!Util_ZAD::canPutinBackpack()) return;
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_INTEGRAL_SHOP_BUY,
                                                  Message::ShopBuyRequestRecord{buy->id, buy->count}));
}
