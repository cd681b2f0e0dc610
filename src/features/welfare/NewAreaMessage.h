#pragma once

#include <cstdint>
#include <string>

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the welfare and recharge messages; so far the VIP experience and the bought VIP
// gifts.
class NewAreaMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 17506: a varint VIP experience.
    static void OnResponseVIPINFO(ByteArray& msg);
    // 17507: the bought levels as one text joined by ","; an empty text changes nothing.
    static void OnResponseVIPBuy(ByteArray& msg);
};

}  // namespace Message
