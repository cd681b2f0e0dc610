#pragma once

#include <cstdint>
#include <string>

class ByteArray;
class CommandManager;

namespace Message {

// 30001: an error code.
struct AlertRecord {
    std::int32_t code = 0;  // varint

    static AlertRecord Read(ByteArray& msg);
};

// 30006: a text from the server.
struct PopTipRecord {
    std::string text;

    static PopTipRecord Read(ByteArray& msg);
};

// Decoders of the server's general error path.
class ErrorCodeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 30001: hands the code to ErrorCode, which shows its localised text.
    static void alertMsg(ByteArray& msg);
    static void OnAlert(const AlertRecord& record);
    // 30006: the text floats as it is.
    static void popTip(ByteArray& msg);
    static void OnPopTip(const PopTipRecord& record);
};

}  // namespace Message
