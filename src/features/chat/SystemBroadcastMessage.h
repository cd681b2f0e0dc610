#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoder of the drops the server tells a channel.
class SystemBroadcastMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 7040: acts only when the message carries its item.
    static void dropBroadcast(ByteArray& msg);
};

}  // namespace Message
