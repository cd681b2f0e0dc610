#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 20300: the secret land's map.
struct MysteryMapRecord {
#define MYSTERY_MAP_FIELDS(FIELD) FIELD(std::int32_t, mapId, wire::Varint)
    WIRE_FIELDS(MysteryMapRecord, MYSTERY_MAP_FIELDS)
#undef MYSTERY_MAP_FIELDS
};

// 20301: the enemy count; 20302: the wave that ended.
struct MysteryWaveRecord {
#define MYSTERY_WAVE_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Int16)
    WIRE_FIELDS(MysteryWaveRecord, MYSTERY_WAVE_FIELDS)
#undef MYSTERY_WAVE_FIELDS
};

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
