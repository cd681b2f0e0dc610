/*
 * Turns the mall's two answers into StoreProxy state: the first replaces both bought-count lists
 * and the two flags, the second passes on the result of one purchase.
 */
#include "features/shops/storeMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/shops/StoreProxy.h"

namespace Message {

void storeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MALL_PRE), &storeMessage::StoreShow);
    table.Register(Opcode(ProtocolOut::CMD_MALL_TRADE), &storeMessage::StoreDeal);
}

// Both lists are cleared and refilled, so a row the message leaves out loses its old count.
// ResponseStoreShow comes last because by then the lists and flags are all new.
void storeMessage::StoreShow(ByteArray& msg) {
    const StoreShowRecord record = StoreShowRecord::Read(msg);
    StoreProxy* store = StoreProxy::Current();
    if (!store) return;
    store->rmbShopPoList.clear();
    for (const StoreBoughtEntry& entry : record.mall)
        store->rmbShopPoList.push_back({0, entry.id, entry.buyNum});
    store->moonShopPoList.clear();
    // The leading number is the shop, 1 for month-card as in 8051.
    for (const StoreBoughtEntry& entry : record.moon)
        store->moonShopPoList.push_back({1, entry.id, entry.buyNum});
    store->havaMouthCard = static_cast<std::uint8_t>(record.havaMouthCard);
    store->isReflush = static_cast<std::uint8_t>(record.isReflush);
    store->ResponseStoreShow();
}

void storeMessage::StoreDeal(ByteArray& msg) {
    const StoreDealRecord record = StoreDealRecord::Read(msg);
    // A count of 40000 would reach the model as -25536.
    if (StoreProxy* store = StoreProxy::Current())
        store->ResponseStoreDeal(record.shop, record.id, static_cast<std::int16_t>(record.buyNum));
}

}  // namespace Message
