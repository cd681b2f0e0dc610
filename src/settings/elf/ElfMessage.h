#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// The assistant's one server message: 6021, no fields, the server took the GM contact form.
class ElfMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void CMD_FRIENDLY_GM(ByteArray& msg);
};

}  // namespace Message
