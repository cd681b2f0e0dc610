#include "features/welfare/cards/MonthCardMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/cards/MonthCardProxy.h"

namespace Message {

void MonthCardMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MONTHCARD_TYPE), &MonthCardMessage::CMD_MONTHCARD_TYPE);
    table.Register(Opcode(ProtocolOut::CMD_GETCARD_AWARD), &MonthCardMessage::CMD_GETCARD_AWARD);
}

void MonthCardMessage::CMD_MONTHCARD_TYPE(ByteArray& msg) {
    // Read whole before anything is stored: a message cut short leaves the cards as they were.
    const MonthCardStateRecord record = MonthCardStateRecord::Read(msg);
    if (MonthCardProxy* cards = MonthCardProxy::Current()) cards->OnState(record);
}

void MonthCardMessage::CMD_GETCARD_AWARD(ByteArray& msg) { CardAwardRecord::Read(msg); }

}  // namespace Message
