#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One bag count of a drug or pool item, as 9000 lists them.
struct DrugCountEntry {
#define DRUG_COUNT_FIELDS(FIELD)              \
    FIELD(std::int32_t, itemId, wire::Varint) \
    FIELD(std::int32_t, count, wire::Varint)
    WIRE_FIELDS(DrugCountEntry, DRUG_COUNT_FIELDS)
#undef DRUG_COUNT_FIELDS
};

// 9000: the three slots, the HP pool and the counts of the items concerned.
struct DrugOpenRecord {
#define DRUG_OPEN_FIELDS(FIELD)              \
    FIELD(std::int32_t, slot1, wire::Varint) \
    FIELD(std::int32_t, slot2, wire::Varint) \
    FIELD(std::int32_t, slot3, wire::Varint) \
    FIELD(std::int32_t, hp, wire::Varint)    \
    FIELD(std::vector<DrugCountEntry>, counts, wire::Int16List<DrugCountEntry>)
    WIRE_FIELDS(DrugOpenRecord, DRUG_OPEN_FIELDS)
#undef DRUG_OPEN_FIELDS
};

// 9001: one slot (1 to 3) and the drug now in it (0: emptied).
struct DrugEquipRecord {
#define DRUG_EQUIP_FIELDS(FIELD)            \
    FIELD(std::int32_t, slot, wire::Varint) \
    FIELD(std::int32_t, itemId, wire::Varint)
    WIRE_FIELDS(DrugEquipRecord, DRUG_EQUIP_FIELDS)
#undef DRUG_EQUIP_FIELDS
};

// 9002: the HP pool's amount.
struct DrugHpPoolRecord {
#define DRUG_HPPOOL_FIELDS(FIELD) FIELD(std::int32_t, hp, wire::Varint)
    WIRE_FIELDS(DrugHpPoolRecord, DRUG_HPPOOL_FIELDS)
#undef DRUG_HPPOOL_FIELDS
};

// Request 9001: the drug and whether it goes into a slot (1) or leaves its slot (2).
struct DrugWieldRequest {
#define DRUG_WIELD_FIELDS(FIELD)             \
    FIELD(std::int32_t, itemId, wire::Int32) \
    FIELD(std::int32_t, kind, wire::Int32)
    WIRE_FIELDS(DrugWieldRequest, DRUG_WIELD_FIELDS)
#undef DRUG_WIELD_FIELDS
};

// The decoders of the medicine messages; each hands what it read to the medicine model. A message
// cut short is a read failure: the dispatch logs it and the model stays as it was.
class MedicamentMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void CMD_DRUG_OPNE(ByteArray& msg);
    static void CMD_DRUG_EQUIP(ByteArray& msg);
    static void CMD_DRUG_HPPOOL(ByteArray& msg);
};

}  // namespace Message
