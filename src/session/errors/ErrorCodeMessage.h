#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 30001: an error code.
struct AlertRecord {
#define ALERT_FIELDS(FIELD) FIELD(std::int32_t, code, wire::Varint)
    WIRE_FIELDS(AlertRecord, ALERT_FIELDS)
#undef ALERT_FIELDS
};

// 30006: a text from the server.
struct PopTipRecord {
#define POP_TIP_FIELDS(FIELD) FIELD(std::string, text, wire::Text)
    WIRE_FIELDS(PopTipRecord, POP_TIP_FIELDS)
#undef POP_TIP_FIELDS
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
