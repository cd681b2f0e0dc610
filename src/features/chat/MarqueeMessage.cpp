/*
 * Feeds two server messages into the chat features. Each decoder reads its whole record from the
 * byte array first and then hands the fields to a proxy, so a text that arrives while no such
 * proxy is current is read and dropped. Marquee texts go to the marquee proxy, while notices
 * become ordinary chat lines whose channel is worked out from the notice type.
 */
#include "features/chat/MarqueeMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ChatType.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatWireRecords.h"
#include "features/chat/MarqueeProxy.h"

namespace Message {

void MarqueeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MARQUEE_MSG), &MarqueeMessage::Marquee_msg);
    table.Register(Opcode(ProtocolOut::CMD_SEND_MSG_NOTICE), &MarqueeMessage::Send_msg_notice);
}

void MarqueeMessage::Marquee_msg(ByteArray& msg) {
    const auto marquee = chat::MarqueeRecord::Read(msg);
    if (MarqueeProxy* proxy = MarqueeProxy::Current()) proxy->ResposeMarqueemsg(marquee.content);
}

void MarqueeMessage::Send_msg_notice(ByteArray& msg) {
    const auto notice = chat::NoticeRecord::Read(msg);
    MarqueeMessge(notice.type, notice.content);
}

// A type without its own case, such as 0, 1 or 7, falls to the world channel, so an unknown type
// still yields a line.
std::int32_t MarqueeMessage::ChannelOfType(std::int32_t type) {
    switch (type) {
        case 2:
            return ChatType::CHAT_TYPE_CHANNEL_TEAM;
        case 3:
            return ChatType::CHAT_TYPE_CHANNEL_GUILD;
        case 4:
            return ChatType::CHAT_TYPE_CHANNEL_CAMP;
        case 5:
            return ChatType::CHAT_TYPE_CHANNEL_CURRENT;
        case 6:
            return ChatType::CHAT_TYPE_CHANNEL_SYSTEM;
        case 8:
            return ChatType::CHAT_TYPE_CHANNEL_RAID;
        default:
            return ChatType::CHAT_TYPE_CHANNEL_WORLD;
    }
}

void MarqueeMessage::MarqueeMessge(std::int32_t type, const std::string& content) {
    // Only channel, content and show type are filled in; the other arguments stay zero or empty.
    if (ChatProxy* chat = ChatProxy::Current())
        chat->receiveChat(ChannelOfType(type), 0, "", 0, content, 0, 0, 0, 0, {},
                          ChatType::CHAT_SHOW_TYPE_PRUE_TEXT);
}

}  // namespace Message
