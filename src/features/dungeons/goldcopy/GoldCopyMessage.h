#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 20108 and 20109: the floor the team stands on, and the floor it finished.
struct TowerFloorRecord {
#define TOWER_FLOOR_FIELDS(FIELD) FIELD(std::int32_t, floor, wire::Varint)
    WIRE_FIELDS(TowerFloorRecord, TOWER_FLOOR_FIELDS)
#undef TOWER_FLOOR_FIELDS
};

// Decoder of the gold copy's messages; each does nothing without the gold copy's model.
class GoldCopyMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void TowerInfo(ByteArray& msg);
    static void TowerFinish(ByteArray& msg);
};

}  // namespace Message
