#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoder of the endless corridor's messages.
class EndlessMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 19515, without fields: the corridor's boss is coming, "OPEN_BOSS_COMING".
    static void BossComing(ByteArray& msg);
};

}  // namespace Message
