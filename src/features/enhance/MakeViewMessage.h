#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 7027, the one-key strengthening's outcome: 1 the levels are at their limit, 2 materials are
// missing (with code 0, for the named slot).
struct OneKeyReinforceRecord {
#define ONE_KEY_REINFORCE_FIELDS(FIELD)        \
    FIELD(std::int32_t, result, wire::Varint)  \
    FIELD(std::int32_t, code, wire::Varint)    \
    FIELD(std::int32_t, slot, wire::Varint)
    WIRE_FIELDS(OneKeyReinforceRecord, ONE_KEY_REINFORCE_FIELDS)
#undef ONE_KEY_REINFORCE_FIELDS
};

// 7020, the making request: the recipe and whether the advanced making is asked (1) or not (0).
struct EquipRebuildRequest {
#define EQUIP_REBUILD_REQUEST_FIELDS(FIELD)      \
    FIELD(std::int32_t, recipeId, wire::Int32)   \
    FIELD(std::int32_t, advanced, wire::Byte)
    WIRE_FIELDS(EquipRebuildRequest, EQUIP_REBUILD_REQUEST_FIELDS)
#undef EQUIP_REBUILD_REQUEST_FIELDS
};

// 7020, the making's outcome: 1 made (the item is at the bag index), anything else failed.
struct EquipRebuildRecord {
#define EQUIP_REBUILD_FIELDS(FIELD)             \
    FIELD(std::int32_t, result, wire::Byte)     \
    FIELD(std::int32_t, index, wire::Varint)
    WIRE_FIELDS(EquipRebuildRecord, EQUIP_REBUILD_FIELDS)
#undef EQUIP_REBUILD_FIELDS
};

// The workshop's replies: the one-key strengthening's outcome (the new levels come in the slot
// message) and the making's.
class MakeViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void OneKeyReinforce(ByteArray& msg);
    // Result 1 tips "等级已达上限"; result 2 with code 0 opens the quick buy for one unit of the
    // slot's first short material. Anything else does nothing.
    static void OnResponseOneKeyReinforce(const OneKeyReinforceRecord& record);

    static void EquipRebuild(ByteArray& msg);
    // A made item raises "MAKEVIEW_SUCCESS" with its bag index; a failure tips "EQUIPMAKE_FAIL".
    static void OnEquipRebuild(const EquipRebuildRecord& record);
};

}  // namespace Message
