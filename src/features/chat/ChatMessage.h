#pragma once

#include <string>

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the chat lines, private lines, gifts and the broadcasts that become system lines.
class ChatMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 30000: one line of any channel.
    static void gmChat(ByteArray& msg);
    // 30002: one private line whose sender or receiver is the local role.
    static void receivePrivateChat(ByteArray& msg);
    // 30004: a gift from another player.
    static void receiveSystemMessage(ByteArray& msg);
    // 7026: a forged equipment.
    static void equipMakeBroad(ByteArray& msg);
    // 9104: treasure robbers.
    static void digTreasureBroadcast(ByteArray& msg);
    // 19403: the envoy.
    static void tianGangBroad(ByteArray& msg);

    // The body of a text-field form ("body&key-JSON&..."); each attachment whose key is decimal,
    // whose JSON is at most 4 KiB and reads as a chat item record is stored as a received item.
    static std::string TakeAttachments(const std::string& text);
};

}  // namespace Message
