#pragma once

#include <cstdint>

class ByteArray;
class CommandManager;

namespace Message {

// Decoder of the dreamland's two messages, and the one place that lays out its requests.
class DreamlandMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 20111: the points of activity 5102 or 5103; any other activity carries nothing more.
    static void GetReward(ByteArray& msg);
    // 20110: the contents of the three cards after a pick.
    static void RandomReward(ByteArray& msg);

    static void SendPointQuery(std::int32_t activityId);  // 20111
    static void SendTurnCard(std::int32_t card);          // 20110
    static void SendTakeAllCards();                       // 20112
};

}  // namespace Message
