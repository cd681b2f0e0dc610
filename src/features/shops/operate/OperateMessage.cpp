/*
 * Reads the inbound messages of the operations events into records and passes the list and the
 * progress to the current OperateProxy, keeping nothing itself.
 */
#include "features/shops/operate/OperateMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/shops/operate/OperateProxy.h"

namespace Message {

void OperateMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_DYNOPERATING_ACTIVITY_LIST),
                   &OperateMessage::dynoperatingActivityList);
    table.Register(Opcode(ProtocolOut::CMD_DYNOPERATING_ACTIVITY_INFO),
                   &OperateMessage::dynoperatingActivityInfo);
    table.Register(Opcode(ProtocolOut::CMD_DYNOPERATING_GET_AWARD),
                   &OperateMessage::CMD_DYNOPERATING_GET_AWARD);
}

void OperateMessage::dynoperatingActivityList(ByteArray& msg) {
    const OperateListRecord record = OperateListRecord::Read(msg);
    // The record is read before the proxy is looked up, so without a proxy the message is still
    // consumed and its content dropped.
    if (OperateProxy* proxy = OperateProxy::Current()) proxy->setOperateList(record);
}

void OperateMessage::dynoperatingActivityInfo(ByteArray& msg) {
    const OperateInfoListRecord record = OperateInfoListRecord::Read(msg);
    if (OperateProxy* proxy = OperateProxy::Current()) proxy->setOperateInfoState(record.infos);
}

// Reads the values to consume the message and discards them; row states change through
// dynoperatingActivityInfo instead.
void OperateMessage::CMD_DYNOPERATING_GET_AWARD(ByteArray& msg) { (void)OperateAwardRecord::Read(msg); }

}  // namespace Message
