#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

namespace dragon {

// 19590: the challenge answer, the scene whose gate the team is to check for.
struct ChallengeRecord {
#define DRAGON_CHALLENGE_FIELDS(FIELD) FIELD(std::int32_t, sceneId, wire::Varint)
    WIRE_FIELDS(ChallengeRecord, DRAGON_CHALLENGE_FIELDS)
#undef DRAGON_CHALLENGE_FIELDS
};

// 19591: the enter answer.
struct EnterGateRecord {
#define DRAGON_ENTER_GATE_FIELDS(FIELD)     \
    FIELD(std::uint8_t, result, wire::Byte) \
    FIELD(std::int32_t, raidId, wire::Varint)
    WIRE_FIELDS(EnterGateRecord, DRAGON_ENTER_GATE_FIELDS)
#undef DRAGON_ENTER_GATE_FIELDS
};

// 19592: a member's card pick.
struct SelectOneRecord {
#define DRAGON_SELECT_ONE_FIELDS(FIELD)       \
    FIELD(std::int64_t, roleId, wire::Int64)  \
    FIELD(std::int32_t, raidId, wire::Varint) \
    FIELD(std::uint8_t, index, wire::Byte)
    WIRE_FIELDS(SelectOneRecord, DRAGON_SELECT_ONE_FIELDS)
#undef DRAGON_SELECT_ONE_FIELDS
};

// 19593: the player's own progress.
struct GetLastRecord {
#define DRAGON_GET_LAST_FIELDS(FIELD)             \
    FIELD(std::int32_t, sceneId, wire::Varint)    \
    FIELD(std::int32_t, count, wire::Varint)      \
    FIELD(std::int32_t, todayMaxId, wire::Varint) \
    FIELD(std::int32_t, monthMaxId, wire::Varint)
    WIRE_FIELDS(GetLastRecord, DRAGON_GET_LAST_FIELDS)
#undef DRAGON_GET_LAST_FIELDS
};

// One member of 19594.
struct TeamProgressEntry {
#define DRAGON_TEAM_PROGRESS_ENTRY_FIELDS(FIELD)  \
    FIELD(std::int64_t, roleId, wire::Int64)      \
    FIELD(std::int32_t, todayMaxId, wire::Varint) \
    FIELD(std::int32_t, monthMaxId, wire::Varint)
    WIRE_FIELDS(TeamProgressEntry, DRAGON_TEAM_PROGRESS_ENTRY_FIELDS)
#undef DRAGON_TEAM_PROGRESS_ENTRY_FIELDS
};

// 19594: the team's progress, one entry per member.
struct TeamProgressRecord {
#define DRAGON_TEAM_PROGRESS_FIELDS(FIELD) \
    FIELD(std::vector<TeamProgressEntry>, members, wire::ByteList<TeamProgressEntry>)
    WIRE_FIELDS(TeamProgressRecord, DRAGON_TEAM_PROGRESS_FIELDS)
#undef DRAGON_TEAM_PROGRESS_FIELDS
};

// 19595: the first team that cleared a gate.
struct FirstTeamInfoRecord {
#define DRAGON_FIRST_TEAM_FIELDS(FIELD)       \
    FIELD(std::int32_t, raidId, wire::Varint) \
    FIELD(std::string, teamInfo, wire::Text)
    WIRE_FIELDS(FirstTeamInfoRecord, DRAGON_FIRST_TEAM_FIELDS)
#undef DRAGON_FIRST_TEAM_FIELDS
};

// 19596: a member's drops.
struct DropInfoRecord {
#define DRAGON_DROP_INFO_FIELDS(FIELD)       \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::string, dropInfo, wire::Text)
    WIRE_FIELDS(DropInfoRecord, DRAGON_DROP_INFO_FIELDS)
#undef DRAGON_DROP_INFO_FIELDS
};

// 19597: a boss's health.
struct BossHpInfoRecord {
#define DRAGON_BOSS_HP_FIELDS(FIELD)             \
    FIELD(std::int32_t, monsterId, wire::Varint) \
    FIELD(std::int16_t, percent, wire::Int16)
    WIRE_FIELDS(BossHpInfoRecord, DRAGON_BOSS_HP_FIELDS)
#undef DRAGON_BOSS_HP_FIELDS
};

// 19598: an alert code, with a text for the codes that carry one.
struct AlertRecord {
#define DRAGON_ALERT_FIELDS(FIELD)        \
    FIELD(std::uint8_t, type, wire::Byte) \
    FIELD(std::string, tip, wire::Text)
    WIRE_FIELDS(AlertRecord, DRAGON_ALERT_FIELDS)
#undef DRAGON_ALERT_FIELDS
};

}  // namespace dragon

// Decoder of the dragon gate's messages (19590 to 19598); each hands its record to the dragon
// gate's model and does nothing without it.
class DragonMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void DragonChallenge(ByteArray& msg);
    static void DragonEnterGate(ByteArray& msg);
    static void DragonSelectOne(ByteArray& msg);
    static void DragonGetLast(ByteArray& msg);
    static void DragonGetTeamProgress(ByteArray& msg);
    static void DragonGetFirstTeamInfo(ByteArray& msg);
    static void DragonDropInfo(ByteArray& msg);
    static void DragonBossHpInfo(ByteArray& msg);
    static void DragonAlert(ByteArray& msg);
};

}  // namespace Message
