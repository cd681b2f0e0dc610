#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoder of the secret land's messages: the map, the enemy count and waves, the box picks, the
// untaken boxes and the end of picking.
class ShenYinMiJingMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void GetMapId(ByteArray& msg);       // 20300
    static void WaveStart(ByteArray& msg);      // 20301: the enemy count
    static void WaveEnd(ByteArray& msg);        // 20302: the wave that ended
    static void BoxMessage(ByteArray& msg);     // 20304: a pick
    static void ChoseBoxEnd(ByteArray& msg);    // 20305
    static void ChoseBoxError(ByteArray& msg);  // 20306
    static void LeftBox(ByteArray& msg);        // 20307
};

}  // namespace Message
