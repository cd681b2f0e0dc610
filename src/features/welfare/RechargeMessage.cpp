#include "features/welfare/RechargeMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/RechargeProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"

namespace Message {

void RechargeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ORDER_CREATE), &RechargeMessage::ORDERCREATE);
}

void RechargeMessage::ORDERCREATE(ByteArray& msg) { OnOrderCreate(OrderCreateRecord::Read(msg)); }

void RechargeMessage::OnOrderCreate(const OrderCreateRecord& record) {
    host::Prefs::SetString(RechargeProxy::kOrderIdKey, record.orderId);
    if (RechargeProxy* proxy = host::Registered<RechargeProxy>())
        proxy->pay(record.id, record.orderId, record.ext);
}

}  // namespace Message
