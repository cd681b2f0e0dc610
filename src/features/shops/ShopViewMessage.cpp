/*
 * Decodes the server's score-shop answers and passes them to ShopViewProxy, which stores and
 * announces them. RegisterDecoders ties each opcode to one static decoder, and until it has run
 * the table has no entry from here. Each decoder reads its whole record before it looks up the
 * proxy; with no current proxy the decoded answer is dropped.
 */
#include "features/shops/ShopViewMessage.h"

#include <map>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/shops/ShopViewProxy.h"

namespace Message {

void ShopViewMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_INTEGRAL_SHOP_OPEN), &ShopViewMessage::IntegralShopOpen);
    table.Register(Opcode(ProtocolOut::CMD_INTEGRAL_SHOP_BUY), &ShopViewMessage::IntegralShopBuy);
    table.Register(Opcode(ProtocolOut::CMD_POINT_CUMULATE), &ShopViewMessage::PointCumulate);
}

void ShopViewMessage::IntegralShopOpen(ByteArray& msg) {
    const ShopOpenRecord record = ShopOpenRecord::Read(msg);
    std::map<std::int32_t, std::int32_t> bought;
    // Keyed by row id, so a repeated id keeps its last entry: {5, 1} followed by {5, 3} leaves row
    // 5 at 3.
    for (const ShopBoughtEntry& entry : record.rows) bought[entry.id] = entry.buyNum;
    if (ShopViewProxy* shop = ShopViewProxy::Current()) shop->OnShopOpen(bought);
}

void ShopViewMessage::IntegralShopBuy(ByteArray& msg) {
    const ShopBuyRecord record = ShopBuyRecord::Read(msg);
    if (ShopViewProxy* shop = ShopViewProxy::Current()) shop->OnShopBuy(record.id, record.buyNum);
}

}  // namespace Message

namespace Message {

void ShopViewMessage::PointCumulate(ByteArray& msg) {
    const PointCumulateRecord record = PointCumulateRecord::Read(msg);
    if (ShopViewProxy* shop = ShopViewProxy::Current()) shop->OnPointCumulate(record.currency, record.total);
}

}  // namespace Message
