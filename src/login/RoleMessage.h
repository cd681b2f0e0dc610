#pragma once

#include <cstdint>

class ByteArray;
class CommandManager;

namespace Message {

// 1008: the place in the login queue.
struct LoginQueueRecord {
    std::int32_t place = 0;  // varint

    static LoginQueueRecord Read(ByteArray& msg);
};

// Decoders of the role messages; for now the login queue.
class RoleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 1008: the heartbeat goes back to 18205 and the login screens hear SHOW_LOGIN_QUEUE with the
    // place (an int32 body).
    static void loginQueue(ByteArray& msg);
    static void OnLoginQueue(const LoginQueueRecord& record);
};

}  // namespace Message
