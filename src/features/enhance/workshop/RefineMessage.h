#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// Request 7032: the item to refine, the sacrifice, and the protection item's cell (0 for none).
struct ItemRefineRequest {
#define ITEM_REFINE_REQUEST_FIELDS(FIELD)       \
    FIELD(std::int32_t, index, wire::Int32)     \
    FIELD(std::int32_t, costIndex, wire::Int32) \
    FIELD(std::int32_t, protectIndex, wire::Int32)
    WIRE_FIELDS(ItemRefineRequest, ITEM_REFINE_REQUEST_FIELDS)
#undef ITEM_REFINE_REQUEST_FIELDS
};

// Reply 7032 begins with the result; only a result of 1 is followed by the item's new level.
struct ItemRefineResultRecord {
#define ITEM_REFINE_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(ItemRefineResultRecord, ITEM_REFINE_RESULT_FIELDS)
#undef ITEM_REFINE_RESULT_FIELDS
};

struct ItemRefineLevelRecord {
#define ITEM_REFINE_LEVEL_FIELDS(FIELD) FIELD(std::int32_t, level, wire::Varint)
    WIRE_FIELDS(ItemRefineLevelRecord, ITEM_REFINE_LEVEL_FIELDS)
#undef ITEM_REFINE_LEVEL_FIELDS
};

// The refine reply: a failure tips "精炼失败！请检查是否符合精炼资格~" and reads no further; a
// success raises "CMD_ITEM_REFINE_OUT" with the new level, which may be the same or lower.
class RefineMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void ItemRefine(ByteArray& msg);
    static void OnRefined(std::int32_t level);
};

}  // namespace Message
