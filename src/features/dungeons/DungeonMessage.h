#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 20122: a dialogue-lines event for the scene's talk strip.
struct RaidTalkRecord {
#define RAID_TALK_FIELDS(FIELD) FIELD(std::int32_t, eventId, wire::Varint)
    WIRE_FIELDS(RaidTalkRecord, RAID_TALK_FIELDS)
#undef RAID_TALK_FIELDS
};

// 20100: the dungeon the player is in, the milliseconds left and its state (2: an update only).
struct DungeonInfoRecord {
#define DUNGEON_INFO_FIELDS(FIELD)               \
    FIELD(std::int32_t, raidTemId, wire::Varint) \
    FIELD(std::int32_t, time, wire::Varint)      \
    FIELD(std::int32_t, status, wire::Varint)
    WIRE_FIELDS(DungeonInfoRecord, DUNGEON_INFO_FIELDS)
#undef DUNGEON_INFO_FIELDS
};

// Decoder of the dungeons' messages.
class DungeonMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 20100: the dungeon model's id and state; an entry (state other than 2) marks the scene a
    // dungeon and, once the HUD has loaded, plays the boss close-up its row names. The dungeon's
    // own panels belong to the dungeon flow.
    static void RecvDungeonInfo(ByteArray& msg);
    // 20122: "OPEN_NPCMINIDIALOGPANEL" with the event id.
    static void ResonseRaidTalk(ByteArray& msg);
};

}  // namespace Message
