#include "features/shops/storeMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/shops/StoreProxy.h"

namespace Message {

void storeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MALL_TRADE), &storeMessage::StoreDeal);
}

void storeMessage::StoreDeal(ByteArray& msg) {
    const StoreDealRecord record = StoreDealRecord::Read(msg);
    if (StoreProxy* store = StoreProxy::Current())
        store->ResponseStoreDeal(record.shop, record.id, static_cast<std::int16_t>(record.buyNum));
}

}  // namespace Message
