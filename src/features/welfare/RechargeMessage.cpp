#include "features/welfare/RechargeMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/RechargeProxy.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"

namespace Message {

OrderCreateRecord OrderCreateRecord::Read(ByteArray& msg) {
    OrderCreateRecord record;
    record.orderId = msg.ReadString();
    record.id = msg.ReadVarint32();
    record.ext = msg.ReadString();
    return record;
}

void RechargeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ORDER_CREATE), &RechargeMessage::ORDERCREATE);
}

void RechargeMessage::ORDERCREATE(ByteArray& msg) { OnOrderCreate(OrderCreateRecord::Read(msg)); }

void RechargeMessage::OnOrderCreate(const OrderCreateRecord& record) {
    host::Prefs::SetString(RechargeProxy::kOrderIdKey, record.orderId);
    host::Facade* facade = host::Facade::Current();
    if (RechargeProxy* proxy = facade ? facade->RetrieveProxy<RechargeProxy>() : nullptr)
        proxy->pay(record.id, record.orderId, record.ext);
}

}  // namespace Message
