/*
 * Decodes the duel's server messages and turns them into calls on CompeteProxy. RegisterDecoders
 * ties each opcode to its handler, so it has to run before the table can route a message here. The
 * handlers keep no state of their own: whatever a message changes lives behind the proxy. Most
 * proxy responses are static and need no instance; the invite is the exception.
 */
#include "features/battle/compete/CompeteMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/battle/compete/CompeteProxy.h"
#include "features/battle/compete/CompeteRecords.h"

namespace Message {

CompeteStatusRecord CompeteStatusRecord::Read(ByteArray& msg) {
    CompeteStatusRecord record;
    record.phase = msg.ReadByte();
    // The seconds are on the wire only in phase 0; reading them in another phase would consume
    // bytes the message does not carry, so the field stays 0 there.
    if (record.phase == 0) record.seconds = msg.ReadVarint32();
    return record;
}

}  // namespace Message

void CompeteMessage::CMD_CHALLENGE_SET(ByteArray& msg) {
    CompeteProxy::responseCompeteSetState(Message::CompeteStateAnswerRecord::Read(msg).state);
}

void CompeteMessage::CMD_CHALLENGE_INVITE(ByteArray& msg) {
    const Message::CompeteInviteInfo info = Message::CompeteInviteInfo::Read(msg);
    // The challenge is stored in the proxy instance, so it is dropped when none is registered. The
    // record is read either way.
    if (CompeteProxy* proxy = CompeteProxy::Current()) proxy->responseCompeteInvite(info);
}

void CompeteMessage::CMD_CHALLENGE_ACCEPT(ByteArray& msg) {
    CompeteProxy::responseCompeteAccept(Message::CompeteRefusalRecord::Read(msg).name);
}

void CompeteMessage::CMD_CHALLENGE_RESULT(ByteArray& msg) {
    CompeteProxy::responseCompeteResult(Message::CompeteResultRecord::Read(msg).result);
}

void CompeteMessage::CMD_CHALLENGE_STATUS(ByteArray& msg) {
    const Message::CompeteStatusRecord record = Message::CompeteStatusRecord::Read(msg);
    switch (record.phase) {
        case 0:
            CompeteProxy::competeCount(record.seconds);
            break;
        case 1:
            CompeteProxy::competeStart();
            break;
        case 2:
            CompeteProxy::competeEnd();
            break;
        // An unknown phase is ignored and changes no window.
        default:
            break;
    }
}

void CompeteMessage::CMD_CHALLENGE_CLEARINVITE(ByteArray&) { CompeteProxy::responseClearAllInvite(); }

void CompeteMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_CHALLENGE_SET), &CompeteMessage::CMD_CHALLENGE_SET);
    table.Register(Opcode(P::CMD_CHALLENGE_INVITE), &CompeteMessage::CMD_CHALLENGE_INVITE);
    table.Register(Opcode(P::CMD_CHALLENGE_ACCEPT), &CompeteMessage::CMD_CHALLENGE_ACCEPT);
    table.Register(Opcode(P::CMD_CHALLENGE_RESULT), &CompeteMessage::CMD_CHALLENGE_RESULT);
    table.Register(Opcode(P::CMD_CHALLENGE_STATUS), &CompeteMessage::CMD_CHALLENGE_STATUS);
    table.Register(Opcode(P::CMD_CHALLENGE_CLEARINVITE), &CompeteMessage::CMD_CHALLENGE_CLEARINVITE);
}
