/*
 * Turns incoming messages into calls on the chat model. RegisterDecoders ties six opcodes to
 * static handlers; each reads its record from the byte stream first and only then looks up
 * ChatProxy, so a message that arrives without a chat model is decoded and dropped. Channel and
 * private lines take more steps: a voice key follows the record when the line has voice, item
 * attachments are cut from the text and stored through the model, and player text is sanitized
 * before the line is handed over.
 */
#include "features/chat/ChatMessage.h"

#include <algorithm>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ChatType.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatItemVO.h"
#include "features/chat/ChatMarkup.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatWireRecords.h"
#include "features/chat/voice/VoiceMgr.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

namespace {

// Gives 0 when there is no role model, the value gmChat rules out before it treats a line as the
// local role's own.
std::int64_t OwnRoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

// Reads from the stream's current position, so it has to run after the record and only for a line
// with voice.
std::vector<std::uint8_t> ReadKey(ByteArray& msg) {
    std::vector<std::uint8_t> key;
    chat::ByteArrayField::ReadInto(msg, key);
    return key;
}

// The empty test is needed because all_of is true for an empty range; without it a part such as
// "-{...}" would pass with an empty key.
bool Decimal(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void ChatMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_GM_MSG_CALLBACK), &ChatMessage::gmChat);
    table.Register(Opcode(ProtocolOut::CMD_SEND_PRIVATE_MSG), &ChatMessage::receivePrivateChat);
    table.Register(Opcode(ProtocolOut::CMD_SEND_MSG_PRESENT), &ChatMessage::receiveSystemMessage);
    table.Register(Opcode(ProtocolOut::CMD_EQUIP_MAKE_BROAD), &ChatMessage::equipMakeBroad);
    table.Register(Opcode(ProtocolOut::CMD_VISIT_HUNDRED_REFRESH), &ChatMessage::digTreasureBroadcast);
    table.Register(Opcode(ProtocolOut::CMD_TIANGANG_REFRESHBROAD), &ChatMessage::tianGangBroad);
}

// Walks the parts between '&' signs and returns what stands before the first one. For
// "hi&12-{...}&x-{...}" the first JSON is stored under "12" if it reads as an item, the second is
// skipped because "x" is not decimal, and "hi" comes back. A bad part is dropped alone and never
// spoils the body or the other parts.
std::string ChatMessage::TakeAttachments(const std::string& text) {
    const std::size_t first = text.find('&');
    if (first == std::string::npos) return text;
    ChatProxy* chat = ChatProxy::Current();
    for (std::size_t at = first; at != std::string::npos;) {
        const std::size_t next = text.find('&', at + 1);
        const std::string part =
            text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        // Moves on before the checks below, since each of their continue statements would
        // otherwise test the same part forever.
        at = next;
        // Only the first dash separates key and JSON, so the JSON may hold dashes of its own, as
        // in a negative number.
        const std::size_t dash = part.find('-');
        if (dash == std::string::npos) continue;
        const std::string key = part.substr(0, dash);
        const std::string json = part.substr(dash + 1);
        if (!Decimal(key) || json.size() > ChatProxy::kMaxAttachmentJson) continue;
        const std::optional<ChatItemVO> item = ChatItemVO::FromJson(json);
        if (!item || !chat) continue;
        chat->addReceiveItemVoJasonStr(key, item->toItemVO());
    }
    return text.substr(0, first);
}

void ChatMessage::gmChat(ByteArray& msg) {
    const auto line = chat::GmChatRecord::Read(msg);
    std::vector<std::uint8_t> key;
    // The key is taken off the stream before the recruit filter can return, so a filtered line is
    // still read to its end.
    if (line.voiceSec != 0) key = ReadKey(msg);
    const bool recruit = line.channel == ChatType::CHAT_TYPE_CHANNEL_RECRUIT ||
                         line.channel == ChatType::CHAT_TYPE_CHANNEL_RAID_RECRUIT;
    // An unset preference reads as 0, so recruit lines of both kinds are dropped until the setting
    // holds another value. Returning here also keeps the attachments of a dropped line out of the
    // item store.
    if (recruit && host::Prefs::GetInt("Setting_bInvitation_Team", 0) == 0) return;
    std::string body = TakeAttachments(line.text);
    // The test against 0 matters when no role model exists: OwnRoleId then gives 0, and a line
    // with sender 0 would pass for the player's own.
    if (line.channel == ChatType::CHAT_TYPE_CHANNEL_WORLD && line.senderId == OwnRoleId() &&
        line.senderId != 0)
        PopTips::ShowPopTips("花费500铜钱在世界频道发言");
    std::int32_t showType = ChatType::CHAT_SHOW_TYPE_NORMAL;
    // Only a text line on the GM channel gets the GM show type and keeps its markup as received; a
    // voice line there stays normal and is sanitized like a player's.
    if (line.voiceSec == 0 && line.channel == ChatType::CHAT_TYPE_CHANNEL_GM)
        showType = ChatType::CHAT_SHOW_TYPE_GM;
    // Another player's line keeps only the links this client's own builders write.
    if (showType == ChatType::CHAT_SHOW_TYPE_NORMAL) body = ChatMarkup::SanitizePlayerLine(body);
    if (ChatProxy* proxy = ChatProxy::Current())
        proxy->receiveChat(line.channel, line.senderId, line.senderName, line.faction, body, line.voiceSec,
                           line.level, line.clan, line.gender, key, showType);
}

void ChatMessage::receivePrivateChat(ByteArray& msg) {
    const auto record = chat::PrivateChatRecord::Read(msg);
    PrivateChatInfoVo vo;
    vo.senderRoleId = record.senderRoleId;
    vo.senderRoleName = record.senderRoleName;
    vo.senderLv = record.senderLv;
    vo.senderClan = record.senderClan;
    vo.senderFaction = record.senderFaction;
    vo.senderGuildId = record.senderGuildId;
    vo.senderSignature = record.senderSignature;
    vo.receiverRoleId = record.receiverRoleId;
    vo.receiverRoleName = record.receiverRoleName;
    vo.receiverLv = record.receiverLv;
    vo.receiverClan = record.receiverClan;
    vo.receiverFaction = record.receiverFaction;
    vo.receiverGuildId = record.receiverGuildId;
    vo.receiverSignature = record.receiverSignature;
    vo.sendTime = record.sendTime;
    vo.voiceSec = record.voiceSec;
    if (vo.voiceSec > 0) {
        // The key comes after the record in the stream and is present only with voice. The bytes
        // are copied one by one into the string, so zero bytes in the key survive.
        const std::vector<std::uint8_t> key = ReadKey(msg);
        vo.voiceKey.assign(key.begin(), key.end());
    }
    // Attachments are cut off first, so the sanitizer sees the body alone and not the item JSON.
    vo.content = ChatMarkup::SanitizePlayerLine(TakeAttachments(record.content));
    ChatProxy* chat = ChatProxy::Current();
    if (!chat) return;
    const bool fromMe = vo.senderRoleId == OwnRoleId();
    if (!fromMe) {
        chat->SendNotification(NotificationConstant::FRIEND_CHECK_IF_SHOW_RED);
        chat->SendNotification(NotificationConstant::FRIEND_RECEIVE_NEW_APPLY);
    }
    // The clip is requested by its key as soon as the line arrives, before the line is added to
    // the conversation.
    if (vo.voiceSec > 0) {
        VoiceMgr::getInstance().httpGetVoice(vo.voiceKey);
    }
    PrivateChatRoleVo partner;
    // The conversation is filed under the other side's role id: the receiver for a line the local
    // role sent, otherwise the sender.
    partner.roleId = fromMe ? vo.receiverRoleId : vo.senderRoleId;
    partner.roleName = vo.senderRoleName;
    partner.lv = vo.senderLv;
    partner.clan = vo.senderClan;
    partner.signature = vo.senderSignature;
    partner.faction = vo.senderFaction;
    partner.guildId = vo.senderGuildId;
    chat->updateAllPrivateRole(partner);
    chat->updatePrivateRole(partner);
    chat->addPrivateChatInfor(vo);
}

void ChatMessage::receiveSystemMessage(ByteArray& msg) {
    const auto gift = chat::PresentRecord::Read(msg);
    if (ChatProxy* chat = ChatProxy::Current())
        chat->giftMessge(gift.type, gift.senderId, gift.senderName, gift.num, gift.itemType, gift.itemId);
}

void ChatMessage::equipMakeBroad(ByteArray& msg) {
    const auto made = chat::EquipMakeRecord::Read(msg);
    if (ChatProxy* chat = ChatProxy::Current()) chat->equiqMakeBroad(made.roleId, made.roleName, made.itemId);
}

void ChatMessage::digTreasureBroadcast(ByteArray& msg) {
    const auto robbers = chat::DigTreasureRecord::Read(msg);
    if (ChatProxy* chat = ChatProxy::Current())
        chat->digTreasureBroadcast(robbers.roleId, robbers.roleName, robbers.scenes);
}

void ChatMessage::tianGangBroad(ByteArray& msg) {
    const auto envoy = chat::TianGangRecord::Read(msg);
    if (ChatProxy* chat = ChatProxy::Current()) chat->tianGangBroad(envoy.scenes);
}

}  // namespace Message
