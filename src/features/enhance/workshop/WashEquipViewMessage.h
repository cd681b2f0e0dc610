#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// Requests 7018 to 7022 of the washing and recasting: the cell index of the item.
struct WashEquipRequest {
#define WASH_EQUIP_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, index, wire::Int32)
    WIRE_FIELDS(WashEquipRequest, WASH_EQUIP_REQUEST_FIELDS)
#undef WASH_EQUIP_REQUEST_FIELDS
};

// The four replies share one form: the result (1 done) and the item's cell index. The changed
// item itself arrives before, in the item messages.
struct WashEquipReplyRecord {
#define WASH_EQUIP_REPLY_FIELDS(FIELD)      \
    FIELD(std::int32_t, result, wire::Byte) \
    FIELD(std::int32_t, index, wire::Varint)
    WIRE_FIELDS(WashEquipReplyRecord, WASH_EQUIP_REPLY_FIELDS)
#undef WASH_EQUIP_REPLY_FIELDS
};

// The replies of washing (7018, saved 7019) and recasting (7021, saved 7022), raised as the int
// pair (result, cell index): a wash or a recast as "WASHEQUIPVIEW_GET_EQUIP_REMAKE", a save of
// either as "WASHEQUIPVIEW_GET_EQUIP_REMAKE_SAVE".
class WashEquipViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void Remake(ByteArray& msg);
    static void RemakeSave(ByteArray& msg);
    static void OnRemake(const WashEquipReplyRecord& record);
    static void OnRemakeSave(const WashEquipReplyRecord& record);
};

}  // namespace Message
