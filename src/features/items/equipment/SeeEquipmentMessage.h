#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;
struct PlayerRoleEquipVO;

namespace Message {

// 1100 request: the role whose summary is asked.
struct RoleQueryRequest {
#define ROLE_QUERY_REQUEST_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(RoleQueryRequest, ROLE_QUERY_REQUEST_FIELDS)
#undef ROLE_QUERY_REQUEST_FIELDS
};

// 1101 request: one worn piece of that role, by slot 1 to 8.
struct RoleQueryEquipRequest {
#define ROLE_QUERY_EQUIP_REQUEST_FIELDS(FIELD) \
    FIELD(std::int64_t, roleId, wire::Int64)   \
    FIELD(std::int32_t, equipIndex, wire::Int32)
    WIRE_FIELDS(RoleQueryEquipRequest, ROLE_QUERY_EQUIP_REQUEST_FIELDS)
#undef ROLE_QUERY_EQUIP_REQUEST_FIELDS
};

// 1100 answer: another player's summary and worn item ids.
struct PlayerEquipInfoRecord {
#define PLAYER_EQUIP_INFO_FIELDS(FIELD)                                      \
    FIELD(std::int64_t, playerId, wire::Int64)                               \
    FIELD(std::string, playerName, wire::Text)                               \
    FIELD(std::int32_t, gender, wire::Varint)                                \
    FIELD(std::int32_t, clan, wire::Varint)                                  \
    FIELD(std::int32_t, level, wire::Varint)                                 \
    FIELD(std::int32_t, fashionId, wire::Varint)                             \
    FIELD(std::int64_t, power, wire::Int64)                                  \
    FIELD(std::vector<std::int32_t>, wornIds, wire::Int16List<wire::Varint>) \
    FIELD(std::int32_t, modelAvatar, wire::Varint)                           \
    FIELD(std::int32_t, weaponAvatar, wire::Varint)                          \
    FIELD(std::int32_t, dressId, wire::Varint)
    WIRE_FIELDS(PlayerEquipInfoRecord, PLAYER_EQUIP_INFO_FIELDS)
#undef PLAYER_EQUIP_INFO_FIELDS
};

// Decoders of another player's equipment: the summary (1100) and one worn piece's record (1101).
class SeeEquipmentMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void LoadPlayerEquipInfo(ByteArray& msg);
    static void LoadAppointEquipInfo(ByteArray& msg);

    // The summary with the worn ids' table rows: ids of 0 or without a row are skipped.
    static PlayerRoleEquipVO ToSummary(const PlayerEquipInfoRecord& record);
};

}  // namespace Message
