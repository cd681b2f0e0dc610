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

// Decoder of the dungeons' messages.
class DungeonMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 20122: "OPEN_NPCMINIDIALOGPANEL" with the event id.
    static void ResonseRaidTalk(ByteArray& msg);
};

}  // namespace Message
