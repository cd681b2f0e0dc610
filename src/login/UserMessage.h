#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the account and role login messages: for now the parts that steer the heartbeat
// and the reconnect; the login screens complete them.
class UserMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 1002, the role-login reply: byte result; on 1 a varint server id follows.
    static void RoleLogin(ByteArray& msg);
    // 1006, the account login reply.
    static void CreateAndCheckUserAccount(ByteArray& msg);
    // 1007, the role-creation reply.
    static void CreateRole(ByteArray& msg);
    // 1011, the role log-off reply.
    static void RoleLogout(ByteArray& msg);
};

}  // namespace Message
