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

// 18426: how many watch the fight.
struct GuanZhanNumRecord {
#define GUANZHAN_NUM_FIELDS(FIELD) FIELD(std::int32_t, count, wire::Varint)
    WIRE_FIELDS(GuanZhanNumRecord, GUANZHAN_NUM_FIELDS)
#undef GUANZHAN_NUM_FIELDS
};

// Decoder of the dungeon flow's messages, and the one place that lays out its requests.
class DungeonMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 20100: the dungeon entered (or, with status 2, only its state changed).
    static void RecvDungeonInfo(ByteArray& msg);
    // 20101: the result, routed by the dungeon's type.
    static void RecvDungeonAccount(ByteArray& msg);
    // 20102: the statistics rows, in wire order; an empty list changes nothing.
    static void RecvDungeonDamageInfo(ByteArray& msg);
    // 20103 to 20105: the party's ready check.
    static void RecvDungeonEnterReadyCaptain(ByteArray& msg);
    static void RecvDungeonEnterReady(ByteArray& msg);
    static void RecvDungeonCloseReadyCaptain(ByteArray& msg);
    // 19401, 19402: the pass-layer dungeon at an NPC.
    static void RecvDungeonTianGangDiShaOpen(ByteArray& msg);
    static void RecvDungeonTianGangDiShaState(ByteArray& msg);
    // 20118, 20119: the party wiped out, and up again.
    static void raidAllDie(ByteArray& msg);
    static void raidClearAllDie(ByteArray& msg);
    // 20121, 20123: the guard dungeons' waves.
    static void CMD_RAID_GUARD_INFO(ByteArray& msg);
    static void CMD_RAID_GUARD_NEW_INFO(ByteArray& msg);
    // 20122: "OPEN_NPCMINIDIALOGPANEL" with the event id.
    static void ResonseRaidTalk(ByteArray& msg);
    // 18426: the spectators.
    static void guanZhanNum(ByteArray& msg);
    // 23205: the wedding dungeon's end.
    static void MarryRaidFinish(ByteArray& msg);

    // The requests.
    static void SendEnter(std::int32_t dungeonId);                            // 20100
    static void SendExit();                                                   // 20101
    static void SendCorridorExit();                                           // 19507
    static void SendReady(std::int32_t teamId, std::int32_t dungeonId);       // 20104
    static void SendCloseReady(std::int32_t teamId, std::int32_t dungeonId);  // 20105
    static void SendTianGangDiShaOpen(std::int32_t dungeonId);                // 19401
    static void SendFakeReadyDone();                                          // 20212
    static void SendLeaveActivityScene();                                     // 17211
};

}  // namespace Message
