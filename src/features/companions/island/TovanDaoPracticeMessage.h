#pragma once

#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// Reads the island practice messages into the practice model. Each message is read whole before
// the model hears of it, so a message cut short changes nothing.
class TovanDaoPracticeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void GetTovanDaoInfo(ByteArray& msg);    // 17350
    static void GetPracticeResult(ByteArray& msg);  // 17351
    static void GetJackpotInfo(ByteArray& msg);     // 17352
};

}  // namespace Message
