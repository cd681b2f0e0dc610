#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/IdNumberVo.h"
#include "role/RoleAttributesVO.h"

class ByteArray;
class CommandManager;

namespace Message {

// 1008: the place in the login queue.
struct LoginQueueRecord {
    std::int32_t place = 0;  // varint

    static LoginQueueRecord Read(ByteArray& msg);
};

// 1009: the system options (int16 count, -1 for no list; each varint id, varint number).
struct SystemOptionsRecord {
    std::optional<std::vector<IdNumberVo>> options;

    static SystemOptionsRecord Read(ByteArray& msg);
};

// 1022 and 1023: a battle power (int64).
struct PowerRecord {
    std::int64_t power = 0;

    static PowerRecord Read(ByteArray& msg);
};

// 1024: a role's new name.
struct RoleNameRecord {
    std::int64_t roleId = 0;
    std::string name;

    static RoleNameRecord Read(ByteArray& msg);
};

// 1025: two int64 the client reads past.
struct PowerChangeInConditionRecord {
    std::int64_t first = 0;
    std::int64_t second = 0;

    static PowerChangeInConditionRecord Read(ByteArray& msg);
};

// 19000: int16 count, count pairs of (byte id, varint value), then a bool asking for the change
// display, which only follows when the role already holds an attribute list.
struct PlayerAttrRecord {
    std::vector<RoleAttributePair> pairs;
    bool showChange = false;

    static PlayerAttrRecord Read(ByteArray& msg, bool withShowFlag);
};

// 19001: the role record at login, in wire order.
struct PlayerInfoRecord {
    std::int64_t roleid = 0;
    std::int32_t userId = 0;  // varint
    std::string name;
    std::int32_t gender = 0;  // byte
    std::int32_t clan = 0;    // byte
    std::int32_t camp = 0;    // byte
    std::int32_t grade = 0;   // varint
    std::int32_t level = 0;   // varint
    std::int32_t title = 0;   // varint
    std::int32_t hp = 0;      // varint
    std::int64_t exp = 0;
    std::int32_t sceneuid = 0;  // varint
    std::int32_t x = 0;         // varint
    std::int32_t y = 0;         // varint
    std::int32_t z = 0;         // varint
    std::int32_t dropped1 = 0;  // varint, the server's
    std::int32_t dropped2 = 0;  // varint, the server's
    std::int32_t guildId = 0;   // varint
    std::string guild;
    std::int64_t createDttm = 0;

    static PlayerInfoRecord Read(ByteArray& msg);
};

// 19002: a level-up (varint world entity id, varint new level).
struct LevelUpRecord {
    std::int32_t uid = 0;
    std::int32_t level = 0;

    static LevelUpRecord Read(ByteArray& msg);
};

// 19527: the OverLegend value (varint).
struct LegendRecord {
    std::int32_t value = 0;

    static LegendRecord Read(ByteArray& msg);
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
