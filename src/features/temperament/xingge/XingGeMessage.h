#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One varint per row of the trait table, with no count before them: the server and the client
// share the table. A message that ends before the last row is malformed; bytes after it are left.
struct XingGeTraitRow : wire::Kind<std::vector<std::int32_t>, 0> {
    static std::size_t Rows();
    static Value Read(ByteArray& in);
    static void Write(ByteArray& out, const Value& value);
};

// 17610 (every trait's value) and 17611 (every trait's change, 0 for none).
struct XingGeValuesRecord {
#define XINGGE_VALUES_FIELDS(FIELD) FIELD(std::vector<std::int32_t>, values, XingGeTraitRow)
    WIRE_FIELDS(XingGeValuesRecord, XINGGE_VALUES_FIELDS)
#undef XINGGE_VALUES_FIELDS
};

// 17612 (the equipped buffs) and 17614 (the unlocked ones): ids joined by ",".
struct XingGeBuffIdsRecord {
#define XINGGE_BUFF_IDS_FIELDS(FIELD) FIELD(std::string, ids, wire::Text)
    WIRE_FIELDS(XingGeBuffIdsRecord, XINGGE_BUFF_IDS_FIELDS)
#undef XINGGE_BUFF_IDS_FIELDS
};

// 17615: a buff the player has just unlocked.
struct XingGeBuffAddRecord {
#define XINGGE_BUFF_ADD_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(XingGeBuffAddRecord, XINGGE_BUFF_ADD_FIELDS)
#undef XINGGE_BUFF_ADD_FIELDS
};

// Request 17612: equip (1) or take off (0) a buff.
struct XingGeEquipRequest {
#define XINGGE_EQUIP_FIELDS(FIELD)           \
    FIELD(std::int32_t, buffId, wire::Int32) \
    FIELD(std::int32_t, activity, wire::Int32)
    WIRE_FIELDS(XingGeEquipRequest, XINGGE_EQUIP_FIELDS)
#undef XINGGE_EQUIP_FIELDS
};

// Request 17613: reset one trait (1 to 5).
struct XingGeResetRequest {
#define XINGGE_RESET_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Int32)
    WIRE_FIELDS(XingGeResetRequest, XINGGE_RESET_FIELDS)
#undef XINGGE_RESET_FIELDS
};

// The temperament's five messages, each read whole before the model hears of it, so that a
// malformed one changes nothing.
class XingGeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void XingeGeInfo(ByteArray& msg);
    static void XingGeChange(ByteArray& msg);
    static void UseBuffer(ByteArray& msg);
    static void AllBuffer(ByteArray& msg);
    static void AddBuffer(ByteArray& msg);
};

}  // namespace Message
