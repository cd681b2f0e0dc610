#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The records of the dungeon messages, read as they travel and handed on as notification bodies.
// The result (DungeonAccountData) and the guard waves (DungeonGuardData, DefendDungeonNewData) are
// read by subsystems below this one and live with the core records.

// 20100: the dungeon entered or its state changed; the time left in milliseconds.
struct DungeonInfoData {
#define DUNGEON_INFO_FIELDS(FIELD)               \
    FIELD(std::int32_t, raidTemId, wire::Varint) \
    FIELD(std::int32_t, time, wire::Varint)      \
    FIELD(std::int32_t, status, wire::Varint)
    WIRE_FIELDS(DungeonInfoData, DUNGEON_INFO_FIELDS)
#undef DUNGEON_INFO_FIELDS
};

// One row of 20102's statistics: damage dealt, damage taken and healing.
struct DungeonDamageInfoData {
#define DUNGEON_DAMAGE_FIELDS(FIELD)         \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::string, roleName, wire::Text) \
    FIELD(std::int64_t, damage, wire::Int64) \
    FIELD(std::int64_t, hurt, wire::Int64)   \
    FIELD(std::int64_t, heal, wire::Int64)
    WIRE_FIELDS(DungeonDamageInfoData, DUNGEON_DAMAGE_FIELDS)
#undef DUNGEON_DAMAGE_FIELDS

    // The form the log shows.
    std::string ToString() const;
};

// 20102: the statistics, one row per member.
struct DungeonDamageListRecord {
#define DUNGEON_DAMAGE_LIST_FIELDS(FIELD) \
    FIELD(std::vector<DungeonDamageInfoData>, rows, wire::Int16List<DungeonDamageInfoData>)
    WIRE_FIELDS(DungeonDamageListRecord, DUNGEON_DAMAGE_LIST_FIELDS)
#undef DUNGEON_DAMAGE_LIST_FIELDS
};

// 20103 and 20105: the captain who asked the party in (or cancelled) and the dungeon.
struct DungeonEnterReadyCaptainData {
#define DUNGEON_READY_CAPTAIN_FIELDS(FIELD)  \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(DungeonEnterReadyCaptainData, DUNGEON_READY_CAPTAIN_FIELDS)
#undef DUNGEON_READY_CAPTAIN_FIELDS
};

// 20104: the member who agreed and the dungeon.
struct DungeonEnterReadyMemberData {
#define DUNGEON_READY_MEMBER_FIELDS(FIELD)   \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(DungeonEnterReadyMemberData, DUNGEON_READY_MEMBER_FIELDS)
#undef DUNGEON_READY_MEMBER_FIELDS

    // The form the log shows.
    std::string ToString() const;
};

// 19401: whether a pass-layer dungeon opens at the NPC, with the experience it gives.
struct TianGangDiShaOpenData {
#define TIANGANG_OPEN_FIELDS(FIELD)        \
    FIELD(std::int32_t, state, wire::Byte) \
    FIELD(std::int32_t, exp, wire::Int32)  \
    FIELD(std::int32_t, raidUid, wire::Varint)
    WIRE_FIELDS(TianGangDiShaOpenData, TIANGANG_OPEN_FIELDS)
#undef TIANGANG_OPEN_FIELDS
};

// 19402: why a pass-layer dungeon does not open, with the members concerned joined by ",".
struct TianGangDiShaStateRecord {
#define TIANGANG_STATE_FIELDS(FIELD)       \
    FIELD(std::int32_t, state, wire::Byte) \
    FIELD(std::string, names, wire::Text)
    WIRE_FIELDS(TianGangDiShaStateRecord, TIANGANG_STATE_FIELDS)
#undef TIANGANG_STATE_FIELDS
};

// 23205: the wedding dungeon's end.
struct MarryEndVO {
#define MARRY_END_FIELDS(FIELD)            \
    FIELD(std::string, award, wire::Text)  \
    FIELD(std::int32_t, score, wire::Byte) \
    FIELD(std::int32_t, rank, wire::Byte)
    WIRE_FIELDS(MarryEndVO, MARRY_END_FIELDS)
#undef MARRY_END_FIELDS
};

// The requests that carry the party and the dungeon (20103, 20104, 20105).
struct DungeonTeamRequest {
#define DUNGEON_TEAM_REQUEST_FIELDS(FIELD)   \
    FIELD(std::int32_t, teamId, wire::Int32) \
    FIELD(std::int32_t, dungeonId, wire::Int32)
    WIRE_FIELDS(DungeonTeamRequest, DUNGEON_TEAM_REQUEST_FIELDS)
#undef DUNGEON_TEAM_REQUEST_FIELDS
};

// The requests that carry only the dungeon (20100, 19401, 20102).
struct DungeonIdRequest {
#define DUNGEON_ID_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, dungeonId, wire::Int32)
    WIRE_FIELDS(DungeonIdRequest, DUNGEON_ID_REQUEST_FIELDS)
#undef DUNGEON_ID_REQUEST_FIELDS
};
