#pragma once

#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// Reads the ceremony's messages into the ceremony model; each is read whole first, so a message cut
// short changes nothing.
class MarryingMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void MarryEnterWeddingScene(ByteArray& msg);  // 23106
    static void MarryWeddingBonus(ByteArray& msg);       // 23104
    static void MarryGetBonus(ByteArray& msg);           // 23105
    static void MarryRefreshCandy(ByteArray& msg);       // 23110
    static void MarryWeddingEnd(ByteArray& msg);         // 23107
    static void MarryFlyYanHua(ByteArray& msg);          // 23117
};

}  // namespace Message
