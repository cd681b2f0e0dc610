/*
 * Ties the server's 6021 reply to the assistant's proxy; the message body is not read, and without
 * a proxy the reply has no effect.
 */
#include "settings/elf/ElfMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "settings/ElfProxy.h"

namespace Message {

void ElfMessage::CMD_FRIENDLY_GM(ByteArray&) {
    if (ElfProxy* proxy = ElfProxy::Current()) proxy->RefreshGMView();
}

void ElfMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_FRIENDLY_GM), &ElfMessage::CMD_FRIENDLY_GM);
}

}  // namespace Message
