#pragma once

#include <cstdint>

class ByteArray;
class CommandManager;
struct SpawnRecord;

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

    // The spawn and removal messages (their own registration).
    static void RegisterSpawnDecoders(CommandManager& table);
    // 18000: int16 count, then the spawn records, each handled before the next is read. Without a
    // scene it asks the server to spawn the hero again (18410) and reads nothing. Bytes that end
    // inside a record end the message; the records before it stay handled.
    static void creatureMini(ByteArray& msg);
    static void OnSpawnRecord(SpawnRecord& record);
    // 18001: int16 count, then varint ids; each is removed from the scene and from the server
    // bullets, the hero's own id skipped. Nothing without a scene or a hero.
    static void creatureRemove(ByteArray& msg);

    // 18202: sets the server clock, the clock difference and the round-trip figures, and restarts
    // the count of unanswered heartbeats. A server time that is no clock reading (see
    // ServerMessage::ClockDifference) leaves the clock and the difference as they were; the answer
    // still counts as one.
    static void mapHeartBeat(ByteArray& msg);
    static void OnMapHeartBeat(const MapHeartBeatRecord& record);
};

}  // namespace Message
