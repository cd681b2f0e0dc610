/*
 * Turns the two gift-bag replies into model and bus updates: the offer text goes to ShoppingProxy,
 * which parses and announces it, while the purchase result goes straight out as a notification.
 */
#include "features/shops/giftbag/ShoppingMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/shops/giftbag/ShoppingProxy.h"

namespace Message {

void ShoppingMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MALL_SHOP_INFO), &ShoppingMessage::ShopInfo);
    table.Register(Opcode(ProtocolOut::CMD_MALL_SHOP_BUY), &ShoppingMessage::ShopBuy);
}

void ShoppingMessage::ShopInfo(ByteArray& msg) {
    const ShopBagOfferRecord record = ShopBagOfferRecord::Read(msg);
    // With no proxy registered the decoded offer is dropped.
    if (ShoppingProxy* shopping = ShoppingProxy::Current()) shopping->OnOffer(record.text);
}

void ShoppingMessage::ShopBuy(ByteArray& msg) {
    const ShopBagBuyRecord record = ShopBagBuyRecord::Read(msg);
    NotifyFacade(NotificationConstant::SHOPPING_BUY_RESULT, record.result);
}

}  // namespace Message
