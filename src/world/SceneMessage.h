#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the scene messages.
class SceneMessage {
public:
    // Enters this class's decoders into the table.
    static void RegisterDecoders(CommandManager& table);

    // 18202, the heartbeat answer: int64 server time in milliseconds since 1970. Sets the server
    // clock, the clock difference and the round-trip figures, and restarts the count of
    // unanswered heartbeats.
    static void mapHeartBeat(ByteArray& msg);
};

}  // namespace Message
