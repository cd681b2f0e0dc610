/*
 * Decodes the two revive messages from the server and hands their values to ReviveProxy.
 * RegisterDecoders ties each opcode to its decoder; no state is kept here, and a message that
 * finds no proxy is read and dropped.
 */
#include "map/revive/ReviveMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "map/revive/ReviveProxy.h"
#include "map/revive/ReviveRecords.h"

void ReviveMessage::ReceiveReviveInfo(ByteArray& msg) {
    const Message::ReviveInfoRecord record = Message::ReviveInfoRecord::Read(msg);
    if (ReviveProxy* proxy = ReviveProxy::Current())
        proxy->ReceiveNums(record.freeNum, record.reviveNum, record.itemNum);
}

void ReviveMessage::ReceiveResult(ByteArray& msg) {
    const Message::ReviveResultRecord record = Message::ReviveResultRecord::Read(msg);
    // Results other than 1 are passed on too; DoRoleRevive ignores them.
    if (ReviveProxy* proxy = ReviveProxy::Current()) proxy->DoRoleRevive(record.result);
}

void ReviveMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ROLE_REVIVE_INFO), &ReviveMessage::ReceiveReviveInfo);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_REVIVE_RESULT), &ReviveMessage::ReceiveResult);
}
