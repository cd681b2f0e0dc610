/*
 * Decodes a received gift and hands its values to the current gift proxy, once RegisterDecoders
 * has entered the handler in the command table.
 */
#include "features/friends/gift/SendGiftsMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/friends/gift/SendGiftsProxy.h"

namespace Message {

void SendGiftsMessage::FriendsNotify(ByteArray& msg) {
    // Read before the proxy check, so the message is consumed even when no proxy takes it.
    const RenqiItemRecord record = RenqiItemRecord::Read(msg);
    if (SendGiftsProxy* proxy = SendGiftsProxy::Current())
        proxy->ReceiveRenqiItem(record.itemId, record.itemNum, record.sender);
}

void SendGiftsMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ITEM_FZONE_RECEIVE), &SendGiftsMessage::FriendsNotify);
}

}  // namespace Message
