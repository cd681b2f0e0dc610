/*
 * Relays an item drop announced by the server to the chat proxy. The record and then the item are
 * read from the same byte array, so the two reads must keep this order.
 */
#include "features/chat/SystemBroadcastMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatSeams.h"
#include "features/chat/ChatWireRecords.h"

namespace Message {

void SystemBroadcastMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ITEM_DROP_IN_CHANNEL), &SystemBroadcastMessage::dropBroadcast);
}

void SystemBroadcastMessage::dropBroadcast(ByteArray& msg) {
    const auto drop = chat::DropRecord::Read(msg);
    // Without the flag the item reader is not called at all.
    if (!drop.hasItem) return;
    // A line without its item is not told.
    const std::optional<ItemVO> item = ChatSeams::Instance().readItem(msg);

    // The reader may still yield no item; the drop then ends here, before the chat proxy is looked
    // up.
    if (!item) return;
    if (ChatProxy* chat = ChatProxy::Current())
        chat->dropBroadcast(drop.channel, drop.rewards, drop.roleName, drop.content, drop.roleId, item);
}

}  // namespace Message
