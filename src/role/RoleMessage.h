#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/records/IdNumberVo.h"
#include "role/RoleAttributesVO.h"

class ByteArray;
class CommandManager;

namespace Message {

// 1008: the place in the login queue.
struct LoginQueueRecord {
#define LOGIN_QUEUE_FIELDS(FIELD) FIELD(std::int32_t, place, wire::Varint)
    WIRE_FIELDS(LoginQueueRecord, LOGIN_QUEUE_FIELDS)
#undef LOGIN_QUEUE_FIELDS
};

// 1009: the system options (int16 count, -1 for no list; each varint id, varint number).
struct SystemOptionsRecord {
    std::optional<std::vector<IdNumberVo>> options;

    static SystemOptionsRecord Read(ByteArray& msg);
};

// 1022 and 1023: a battle power.
struct PowerRecord {
#define POWER_FIELDS(FIELD) FIELD(std::int64_t, power, wire::Int64)
    WIRE_FIELDS(PowerRecord, POWER_FIELDS)
#undef POWER_FIELDS
};

// 1024: a role's new name.
struct RoleNameRecord {
#define ROLE_NAME_FIELDS(FIELD)              \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(RoleNameRecord, ROLE_NAME_FIELDS)
#undef ROLE_NAME_FIELDS
};

// 1025: two int64 the client reads past.
struct PowerChangeInConditionRecord {
#define POWER_CHANGE_IN_CONDITION_FIELDS(FIELD) \
    FIELD(std::int64_t, first, wire::Int64)     \
    FIELD(std::int64_t, second, wire::Int64)
    WIRE_FIELDS(PowerChangeInConditionRecord, POWER_CHANGE_IN_CONDITION_FIELDS)
#undef POWER_CHANGE_IN_CONDITION_FIELDS
};

// 19000: int16 count, count pairs of (byte id, varint value), then a bool asking for the change
// display, which only follows when the role already holds an attribute list.
struct PlayerAttrRecord {
    std::vector<RoleAttributePair> pairs;
    bool showChange = false;

    static PlayerAttrRecord Read(ByteArray& msg, bool withShowFlag);
};

// 19001: the role record at login, in wire order.
// dropped1 and dropped2 are the server's, unused here.
struct PlayerInfoRecord {
#define PLAYER_INFO_FIELDS(FIELD)               \
    FIELD(std::int64_t, roleid, wire::Int64)    \
    FIELD(std::int32_t, userId, wire::Varint)   \
    FIELD(std::string, name, wire::Text)        \
    FIELD(std::int32_t, gender, wire::Byte)     \
    FIELD(std::int32_t, clan, wire::Byte)       \
    FIELD(std::int32_t, camp, wire::Byte)       \
    FIELD(std::int32_t, grade, wire::Varint)    \
    FIELD(std::int32_t, level, wire::Varint)    \
    FIELD(std::int32_t, title, wire::Varint)    \
    FIELD(std::int32_t, hp, wire::Varint)       \
    FIELD(std::int64_t, exp, wire::Int64)       \
    FIELD(std::int32_t, sceneuid, wire::Varint) \
    FIELD(std::int32_t, x, wire::Varint)        \
    FIELD(std::int32_t, y, wire::Varint)        \
    FIELD(std::int32_t, z, wire::Varint)        \
    FIELD(std::int32_t, dropped1, wire::Varint) \
    FIELD(std::int32_t, dropped2, wire::Varint) \
    FIELD(std::int32_t, guildId, wire::Varint)  \
    FIELD(std::string, guild, wire::Text)       \
    FIELD(std::int64_t, createDttm, wire::Int64)
    WIRE_FIELDS(PlayerInfoRecord, PLAYER_INFO_FIELDS)
#undef PLAYER_INFO_FIELDS
};

// 19002: a level-up of a world entity.
struct LevelUpRecord {
#define LEVEL_UP_FIELDS(FIELD)             \
    FIELD(std::int32_t, uid, wire::Varint) \
    FIELD(std::int32_t, level, wire::Varint)
    WIRE_FIELDS(LevelUpRecord, LEVEL_UP_FIELDS)
#undef LEVEL_UP_FIELDS
};

// 19527: the OverLegend value.
struct LegendRecord {
#define LEGEND_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(LegendRecord, LEGEND_FIELDS)
#undef LEGEND_FIELDS
};

// Decoders of the messages about the local role. Each reads its whole message before it changes
// the model, so a short message (the reader throws) changes nothing. Without a facade holding the
// role model the role messages change nothing either.
class RoleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 1008: the heartbeat goes back to 18205 and the login screens hear SHOW_LOGIN_QUEUE with the
    // place (an int32 body).
    static void loginQueue(ByteArray& msg);
    static void OnLoginQueue(const LoginQueueRecord& record);

    static void SystemOptions(ByteArray& msg);                    // 1009, read and discarded
    static void fetchActivityOpen(ByteArray& msg);                // 1010, ignored
    static void RolePower(ByteArray& msg);                        // 1022
    static void RoleTotalPower(ByteArray& msg);                   // 1023
    static void RoleNameChange(ByteArray& msg);                   // 1024
    static void RoleBattlePowerChangeInConditon(ByteArray& msg);  // 1025, read and ignored
    static void playerAttr(ByteArray& msg);                       // 19000
    static void playerInfo(ByteArray& msg);                       // 19001
    static void RoleLevelUpdated(ByteArray& msg);                 // 19002
    static void legend(ByteArray& msg);                           // 19527
};

}  // namespace Message
