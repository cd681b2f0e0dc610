#include "features/shops/ShopViewMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/shops/ShopViewProxy.h"

namespace Message {

void ShopViewMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_INTEGRAL_SHOP_BUY), &ShopViewMessage::IntegralShopBuy);
}

void ShopViewMessage::IntegralShopBuy(ByteArray& msg) {
    const ShopBuyRecord record = ShopBuyRecord::Read(msg);
    if (ShopViewProxy* shop = ShopViewProxy::Current()) shop->OnShopBuy(record.id, record.buyNum);
}

}  // namespace Message
