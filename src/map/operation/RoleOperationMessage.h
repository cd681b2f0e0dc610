#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;
struct FriendVO;

namespace Message {

// 1102 request: the player asked about.
struct RoleMiniQueryRecord {
#define ROLE_MINI_QUERY_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(RoleMiniQueryRecord, ROLE_MINI_QUERY_FIELDS)
#undef ROLE_MINI_QUERY_FIELDS
};

// 1102 reply, its head: the role and whether it exists; the rest follows only when it does.
struct RoleMiniHeadRecord {
#define ROLE_MINI_HEAD_FIELDS(FIELD)     \
    FIELD(std::int64_t, id, wire::Int64) \
    FIELD(std::int32_t, exists, wire::Varint)
    WIRE_FIELDS(RoleMiniHeadRecord, ROLE_MINI_HEAD_FIELDS)
#undef ROLE_MINI_HEAD_FIELDS
};

// 1102 reply after an existing role's head: its public record.
struct RoleMiniInfoRecord {
#define ROLE_MINI_INFO_FIELDS(FIELD)            \
    FIELD(std::string, name, wire::Text)        \
    FIELD(std::int32_t, camp, wire::Varint)     \
    FIELD(std::int32_t, clan, wire::Varint)     \
    FIELD(std::int32_t, lv, wire::Varint)       \
    FIELD(std::string, team, wire::Text)        \
    FIELD(std::string, circleTags, wire::Text)  \
    FIELD(std::string, dropped1, wire::Text)    \
    FIELD(std::int32_t, isOnline, wire::Varint) \
    FIELD(std::int32_t, sex, wire::Varint)      \
    FIELD(std::int32_t, guildId, wire::Varint)  \
    FIELD(std::int32_t, fzGender, wire::Varint) \
    FIELD(std::string, thanks, wire::Text)      \
    FIELD(std::string, tags, wire::Text)        \
    FIELD(std::int32_t, friendly, wire::Varint)
    WIRE_FIELDS(RoleMiniInfoRecord, ROLE_MINI_INFO_FIELDS)
#undef ROLE_MINI_INFO_FIELDS
};

// Reads the answers about another player.
class RoleOperationMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void LoadAllFriendData(ByteArray& msg);
    static FriendVO ToFriend(std::int64_t id, const RoleMiniInfoRecord& record);
};

}  // namespace Message
