#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;
struct SpawnRecord;

namespace Message {

// 18202, the heartbeat answer: int64 server time in milliseconds since 1970.
struct MapHeartBeatRecord {
#define MAP_HEART_BEAT_FIELDS(FIELD) FIELD(std::int64_t, serverTime, wire::Int64)
    WIRE_FIELDS(MapHeartBeatRecord, MAP_HEART_BEAT_FIELDS)
#undef MAP_HEART_BEAT_FIELDS
};

// 18002 from the server: the scene template id, then three values the client does not use.
struct MapTeleportRecord {
#define MAP_TELEPORT_FIELDS(FIELD)                   \
    FIELD(std::int32_t, mapTemplateId, wire::Varint) \
    FIELD(std::int32_t, dropped1, wire::Varint)      \
    FIELD(std::int32_t, dropped2, wire::Varint)      \
    FIELD(std::int32_t, dropped3, wire::Varint)
    WIRE_FIELDS(MapTeleportRecord, MAP_TELEPORT_FIELDS)
#undef MAP_TELEPORT_FIELDS
};

// 18402: the captain's scene; when not 0 its x and z (cm) and map instance follow, so the record
// reads itself.
struct MapQueryPosRecord {
    std::int32_t sceneId = 0;
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t mapUid = 0;

    static MapQueryPosRecord Read(ByteArray& msg);
};

// 9100: a treasure's scene and its point in metres.
struct FindTreasureRecord {
#define FIND_TREASURE_FIELDS(FIELD)            \
    FIELD(std::int32_t, sceneId, wire::Varint) \
    FIELD(float, x, wire::Float)               \
    FIELD(float, y, wire::Float)               \
    FIELD(float, z, wire::Float)
    WIRE_FIELDS(FindTreasureRecord, FIND_TREASURE_FIELDS)
#undef FIND_TREASURE_FIELDS
};

// One varint: 18003's hero world id, 18900's map instance, 9101's dug treasure, 20120's boss,
// 18204's random box.
struct SceneValueRecord {
#define SCENE_VALUE_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(SceneValueRecord, SCENE_VALUE_FIELDS)
#undef SCENE_VALUE_FIELDS
};

// 9103 and 19580: the answer of a special NPC's raid entry; 9103 then names the raid.
struct NpcRaidResultRecord {
#define NPC_RAID_RESULT_FIELDS(FIELD) FIELD(std::uint8_t, result, wire::Byte)
    WIRE_FIELDS(NpcRaidResultRecord, NPC_RAID_RESULT_FIELDS)
#undef NPC_RAID_RESULT_FIELDS
};
struct NpcRaidRecord {
#define NPC_RAID_FIELDS(FIELD)              \
    FIELD(std::uint8_t, result, wire::Byte) \
    FIELD(std::int32_t, raid, wire::Varint)
    WIRE_FIELDS(NpcRaidRecord, NPC_RAID_FIELDS)
#undef NPC_RAID_FIELDS
};

// 4004: a skill's new cool-down; 4005: the milliseconds the server counts on a cool-down key.
struct SkillCdRecord {
#define SKILL_CD_FIELDS(FIELD)             \
    FIELD(std::int32_t, key, wire::Varint) \
    FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(SkillCdRecord, SKILL_CD_FIELDS)
#undef SKILL_CD_FIELDS
};

// 18206: the random box's reward, shown as "first|second".
struct RandomBoxAwardRecord {
#define RANDOM_BOX_AWARD_FIELDS(FIELD)       \
    FIELD(std::int32_t, first, wire::Varint) \
    FIELD(std::int32_t, second, wire::Varint)
    WIRE_FIELDS(RandomBoxAwardRecord, RANDOM_BOX_AWARD_FIELDS)
#undef RANDOM_BOX_AWARD_FIELDS
};

// 19670: a map notice's type and count.
struct MapNoticeRecord {
#define MAP_NOTICE_FIELDS(FIELD)          \
    FIELD(std::int32_t, type, wire::Byte) \
    FIELD(std::int32_t, count, wire::Varint)
    WIRE_FIELDS(MapNoticeRecord, MAP_NOTICE_FIELDS)
#undef MAP_NOTICE_FIELDS
};

// 19455: the world boss's top damage dealer.
struct MaxDamageRecord {
#define MAX_DAMAGE_FIELDS(FIELD) FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(MaxDamageRecord, MAX_DAMAGE_FIELDS)
#undef MAX_DAMAGE_FIELDS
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
    // bullets, up to the hero's own id, which ends the list. Nothing without a scene or a hero.
    static void creatureRemove(ByteArray& msg);

    // The movement and state messages of characters already in the world (their own
    // registration). Each reads its whole body first; without a scene it does nothing more, and an
    // id without a character is logged (or handed to combat's server bullets where they have one).
    static void RegisterMoveDecoders(CommandManager& table);
    // 18200: a move starts (the hero's own id is not the server's to move).
    static void mapMoveStart(ByteArray& msg);
    // 18201: a move ends: a short way left is glided over 0.3 s, a longer one run.
    static void mapMoveEnd(ByteArray& msg);
    // 18102: a position correction, the hero's included.
    static void mapMovePos(ByteArray& msg);
    // 18103, 18107, 18109: a jump of the chain, its way down and its landing.
    static void mapJump(ByteArray& msg);
    static void mapJumpDown(ByteArray& msg);
    static void mapJumpEnd(ByteArray& msg);
    // 18302: new hit points and who caused them.
    static void mapHp(ByteArray& msg);
    // 18301: a death, its killer and the drop.
    static void mapDie(ByteArray& msg);
    // 1103: a revival.
    static void mapResurrection(ByteArray& msg);
    // 18304: a player mounts (model above 0) or dismounts (0).
    static void mapMount(ByteArray& msg);
    // 1107, 1108, 1105: speed (hundredths of m/s), battle status, level.
    static void creatureMoveSpeed(ByteArray& msg);
    static void creatureBattleStatus(ByteArray& msg);
    static void creatureLevel(ByteArray& msg);
    // 1110: duel (1) or peace mode.
    static void rolePkMode(ByteArray& msg);
    // 18406, 19306, 19310: name, grade, camp.
    static void mapChangeName(ByteArray& msg);
    static void campGrade(ByteArray& msg);
    static void campBroadcast(ByteArray& msg);
    // 18423, 18424: selectable, entrance show.
    static void mapCanClick(ByteArray& msg);
    static void mapShow(ByteArray& msg);
    // 18425: the camps of a list of characters.
    static void mapCamp(ByteArray& msg);
    // 18422: a scripted action played by a list of players.
    static void mapAction(ByteArray& msg);
    // The battlefield's scene id: the fourth "|"-piece of system parameter 209; -1 when the row,
    // the piece or its number is missing.
    static std::int32_t ParBattleMapId();

    // 18202: sets the server clock, the clock difference and the round-trip figures, and restarts
    // the count of unanswered heartbeats. A server time that is no clock reading (see
    // ServerMessage::ClockDifference) leaves the clock and the difference as they were; the answer
    // still counts as one.
    static void mapHeartBeat(ByteArray& msg);
    static void OnMapHeartBeat(const MapHeartBeatRecord& record);

    // 18003: the hero's world id; the client asks to be spawned (18410 with the scene id).
    static void mapReady(ByteArray& msg);
    // 18900: the map instance.
    static void mapUid(ByteArray& msg);
    // 18002: a scene change, in place when both scenes share their asset and one of them loads so.
    static void teleport(ByteArray& msg);
    static void OnTeleport(const MapTeleportRecord& record);
    // 1114: nothing is read.
    static void ResponseJumpStickingPlace(ByteArray& msg);
    // 18402: the team captain's position, walked to by the path-finder.
    static void mapQueryPos(ByteArray& msg);
    static void OnMapQueryPos(const MapQueryPosRecord& record);
    // 18411: back to where the path-finder left off.
    static void mapBackSceneBorn(ByteArray& msg);
    // 9100, 9101, 9105: treasure hunting.
    static void findTreasure(ByteArray& msg);
    static void digTreasure(ByteArray& msg);
    static void finishTreasureMsg(ByteArray& msg);
    // 9103, 19580: raid entry from special NPCs.
    static void visitHundredGoustNpc(ByteArray& msg);
    static void guildRobberNpc(ByteArray& msg);
    // 20120: a boss close-up.
    static void raidPlot(ByteArray& msg);
    // 4004, 4005: skill cool-downs.
    static void changeSkillCD(ByteArray& msg);
    static void skillCDUpdate(ByteArray& msg);
    // 18204, 18206: random boxes.
    static void RandomMoster(ByteArray& msg);
    static void RandomMosterAward(ByteArray& msg);
    // 19670: a map notice.
    static void ResponseMapNoticeMsg(ByteArray& msg);
    // 19455: the world boss's top damage dealer.
    static void worldBossMaxDamage(ByteArray& msg);

    // 18002 request; the callbacks may be empty.
    static void RequestMapTeleport(std::int32_t sceneID, std::function<void()> OnConfirm,
                                   std::function<void()> OnCancel);
    // 1114 request, no body.
    static void RequestJumpStickingPlace();
};

}  // namespace Message
