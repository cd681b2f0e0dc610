#pragma once

#include <cstdint>

class ByteArray;
class CommandManager;

namespace Message {

// 18202, the heartbeat answer: int64 server time in milliseconds since 1970.
struct MapHeartBeatRecord {
    std::int64_t serverTime = 0;

    static MapHeartBeatRecord Read(ByteArray& msg);
};

// Decoders of the scene messages.
class SceneMessage {
public:
    // Enters this class's decoders into the table.
    static void RegisterDecoders(CommandManager& table);

    // 18202: sets the server clock, the clock difference and the round-trip figures, and restarts
    // the count of unanswered heartbeats. A server time that is no clock reading (see
    // ServerMessage::ClockDifference) leaves the clock and the difference as they were; the answer
    // still counts as one.
    static void mapHeartBeat(ByteArray& msg);
    static void OnMapHeartBeat(const MapHeartBeatRecord& record);
};

}  // namespace Message
