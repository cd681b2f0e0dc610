#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the server's general error path.
class ErrorCodeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 30001: an error code (varint), shown as its localised text.
    static void alertMsg(ByteArray& msg);
    // 30006: a text, shown as it is.
    static void popTip(ByteArray& msg);
};

}  // namespace Message
