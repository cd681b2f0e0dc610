#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the role messages; for now the login queue.
class RoleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 1008, the place in the login queue (varint): the heartbeat goes back to 18205 and the login
    // screens hear "SHOW_LOGIN_QUEUE" with the place.
    static void loginQueue(ByteArray& msg);
};

}  // namespace Message
