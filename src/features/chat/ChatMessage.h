#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the chat lines; so far the line of any channel (30000).
class ChatMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 30000: sender name, int64 sender role id, varint clan, gender, level and faction, varint
    // channel, the text (the shown body, then "&" attachments), varint voice seconds and, when
    // those are not 0, the voice key's bytes.
    static void gmChat(ByteArray& msg);
};

}  // namespace Message
