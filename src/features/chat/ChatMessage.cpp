#include "features/chat/ChatMessage.h"

#include <string>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ChatType.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"

namespace Message {

void ChatMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_GM_MSG_CALLBACK), &ChatMessage::gmChat);
}

void ChatMessage::gmChat(ByteArray& msg) {
    ChatVO vo;
    vo.senderName = msg.ReadString();
    vo.senderId = msg.ReadLong();
    msg.ReadVarint32();  // clan
    msg.ReadVarint32();  // gender
    msg.ReadVarint32();  // level
    msg.ReadVarint32();  // faction
    vo.channelId = msg.ReadVarint32();
    const std::string text = msg.ReadString();
    if (msg.ReadVarint32() != 0) msg.ReadBytes();
    // The item attachments are read by the chat window's links, which are not built yet.
    vo.messageColor1 = text.substr(0, text.find('&'));
    vo.chatShowType = ChatType::CHAT_SHOW_TYPE_NORMAL;
    if (ChatProxy* chat = ChatProxy::Current()) chat->receiveLine(std::move(vo));
}

}  // namespace Message
