/*
 * Receives the three purchase replies and passes them to RechargeProxy. Each opcode has a decoder
 * that reads the bytes into a record and an On... method that acts on the record, so the action
 * can also be run from a record built without a message.
 */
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
    table.Register(Opcode(ProtocolOut::CMD_ORDER_NOTIFY), &RechargeMessage::ORDERNOTIFY);
    table.Register(Opcode(ProtocolOut::CMD_RECHARGED_TEMIDS), &RechargeMessage::RechargedTemids);
}

void RechargeMessage::ORDERCREATE(ByteArray& msg) { OnOrderCreate(OrderCreateRecord::Read(msg)); }
void RechargeMessage::ORDERNOTIFY(ByteArray& msg) { OnOrderNotify(OrderNotifyRecord::Read(msg)); }
void RechargeMessage::RechargedTemids(ByteArray& msg) { OnRechargedTemids(RechargedTemidsRecord::Read(msg)); }

void RechargeMessage::OnOrderCreate(const OrderCreateRecord& record) {
    // The id is stored before the proxy is asked to pay, and is stored even when no proxy is
    // registered or the id is the refused "-1". RechargeDump reads it back from this key.
    host::Prefs::SetString(RechargeProxy::kOrderIdKey, record.orderId);
    if (RechargeProxy* proxy = RechargeProxy::Current()) proxy->pay(record.id, record.orderId, record.ext);
}

void RechargeMessage::OnOrderNotify(const OrderNotifyRecord& record) {
    if (RechargeProxy* proxy = RechargeProxy::Current()) proxy->orderNotify(record.id);
}

void RechargeMessage::OnRechargedTemids(const RechargedTemidsRecord& record) {
    if (RechargeProxy* proxy = RechargeProxy::Current()) proxy->RechargedTemids(record.keys);
}

}  // namespace Message
