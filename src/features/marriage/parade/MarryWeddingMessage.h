#pragma once

#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// Reads the wedding list and the parade messages into the wedding model; each message is read
// whole before the model hears of it, so one cut short changes nothing.
class MarryWeddingMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void ReceiveWeddingList(ByteArray& msg);               // 23101
    static void responseDemonstrationQuery(ByteArray& msg);       // 23210
    static void responseDemonstrationApply(ByteArray& msg);       // 23211
    static void responseDemonstrationConfrim(ByteArray& msg);     // 23212
    static void responseDemonstrationStart(ByteArray& msg);       // 23213
    static void responseDemonstrationEnd(ByteArray& msg);         // 23214
    static void responseUseCandy(ByteArray& msg);                 // 23215
    static void responseDemonstrationNow(ByteArray& msg);         // 23216
    static void responseDemonstrationNotice(ByteArray& msg);      // 23217
    static void responseDemonstrationPointQuery(ByteArray& msg);  // 23218
};

}  // namespace Message
