/*
 * Turns the page's buy and sell notifications into one trade request, and offers a separate static
 * call that asks for the price list. Nothing in the model changes here: the counts are updated
 * when the server's answer reaches CommerceViewMessage.
 */
#include "features/shops/CommerceViewCommand.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/ShopBuyBody.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "ui/util/Util_ZAD.h"

void CommerceViewCommand::Execute(const host::Notification& notification) {
    using N = NotificationConstant;
    // One flag serves both directions; any name other than the two is ignored.
    const bool buying = notification.Name() == N::COMMERCETOTALVIEW_SEND_BUY;
    if (!buying && notification.Name() != N::COMMERCETOTALVIEW_SEND_SELL) return;
    const std::optional<ShopBuyBody> trade = ShopBuyBody::Of(notification);
    if (!trade) {
        host::Log::Error(std::string("commerce: a ") + (buying ? "buy" : "sale") +
                         " without its row and count is not sent");
        return;
    }
    // Only a buy needs room in the bag, so a sale skips this test.
    if (buying && !Util_ZAD::canPutinBackpack()) return;
    Message::CommerceTradeRecord record;
    record.operation = buying ? 0 : 1;
    // The request takes a list, but one notification fills one entry: buying 3 of row 12 sends
    // operation 0 with the single row {12, 3}.
    record.rows.push_back({trade->id, trade->count});
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_COMMERCE_SHOP_TRADE, record));
    host::UserLines::Say(std::string("chamber of commerce: ") + (buying ? "buys " : "sells ") +
                         std::to_string(trade->count) + " of row " + std::to_string(trade->id));
}

void CommerceViewCommand::CMD_COMMERCE_SHOP_PRE() {
    // The request carries its opcode and no fields.
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_COMMERCE_SHOP_PRE));
}
