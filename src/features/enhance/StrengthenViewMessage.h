#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One slot of 7016: its strengthening level and the three gem holes.
struct EquipSlotEntry {
#define EQUIP_SLOT_ENTRY_FIELDS(FIELD)        \
    FIELD(std::int32_t, slot, wire::Byte)     \
    FIELD(std::int32_t, level, wire::Varint)  \
    FIELD(std::int32_t, gem1, wire::Varint)   \
    FIELD(std::int32_t, gem2, wire::Varint)   \
    FIELD(std::int32_t, gem3, wire::Varint)
    WIRE_FIELDS(EquipSlotEntry, EQUIP_SLOT_ENTRY_FIELDS)
#undef EQUIP_SLOT_ENTRY_FIELDS
};

// 7016: the slots whose level or gems the server tells (all eight after the role login).
struct EquipSlotRecord {
#define EQUIP_SLOT_FIELDS(FIELD) FIELD(std::vector<EquipSlotEntry>, slots, wire::Int16List<EquipSlotEntry>)
    WIRE_FIELDS(EquipSlotRecord, EQUIP_SLOT_FIELDS)
#undef EQUIP_SLOT_FIELDS
};

// Request 7017: the slot to strengthen by one level.
struct EquipSlotEnhanceRequest {
#define EQUIP_SLOT_ENHANCE_FIELDS(FIELD) FIELD(std::int32_t, slot, wire::Int32)
    WIRE_FIELDS(EquipSlotEnhanceRequest, EQUIP_SLOT_ENHANCE_FIELDS)
#undef EQUIP_SLOT_ENHANCE_FIELDS
};

// The slot message's decoder. Every record is checked before any is applied: a slot outside 1
// to 8 makes the whole message malformed (thrown for the dispatch loop to log) and it changes
// nothing, so no window is left with half a message.
class StrengthenViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void OnResponseEquipSlot(ByteArray& msg);
    static void Apply(const EquipSlotRecord& record);
};

}  // namespace Message
