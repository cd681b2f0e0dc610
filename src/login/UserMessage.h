#pragma once

#include <cstdint>
#include <optional>

class ByteArray;
class CommandManager;

namespace Message {

// 1002, the role-login reply: byte result; on 1 a varint server id follows.
struct RoleLoginRecord {
    static constexpr std::uint8_t kLoginOk = 1;
    static constexpr std::uint8_t kLoginAccountGone = 4;

    std::uint8_t result = 0;
    std::optional<std::int32_t> serverId;  // present when result is kLoginOk

    static RoleLoginRecord Read(ByteArray& msg);
};

// Decoders of the account and role login messages: for now the parts that steer the heartbeat
// and the reconnect; the login screens complete them. 1006, 1007 and 1011 carry more than the
// client reads yet: their decoders read nothing, so they have no record.
class UserMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 1002: clears the pending re-login and the reconnect count; on success switches to the role
    // heartbeat and closes the busy indicator; a failure other than "account gone" is logged and
    // offers the reconnect.
    static void RoleLogin(ByteArray& msg);
    static void OnRoleLogin(const RoleLoginRecord& record);
    // 1006, the account login reply.
    static void CreateAndCheckUserAccount(ByteArray& msg);
    // 1007, the role-creation reply.
    static void CreateRole(ByteArray& msg);
    // 1011, the role log-off reply.
    static void RoleLogout(ByteArray& msg);
};

}  // namespace Message
