/*
 * Connects two server messages to the screen: each registered decoder reads a record from the
 * bytes and passes it to its handler, which shows it.
 */
#include "session/errors/ErrorCodeMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "session/errors/ErrorCode.h"
#include "ui/tips/PopTips.h"

namespace Message {

void ErrorCodeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ALERT_MSG), &ErrorCodeMessage::alertMsg);
    table.Register(Opcode(ProtocolOut::CMD_ERROR_MESSAGE), &ErrorCodeMessage::popTip);
}

// Decoding stays apart from the reaction, so OnAlert can also be called with a ready record and no
// bytes.
void ErrorCodeMessage::alertMsg(ByteArray& msg) { OnAlert(AlertRecord::Read(msg)); }

void ErrorCodeMessage::OnAlert(const AlertRecord& record) { ErrorCode::Instance().CheckError(record.code); }

void ErrorCodeMessage::popTip(ByteArray& msg) { OnPopTip(PopTipRecord::Read(msg)); }

void ErrorCodeMessage::OnPopTip(const PopTipRecord& record) { PopTips::ShowPopTips(record.text); }

}  // namespace Message
