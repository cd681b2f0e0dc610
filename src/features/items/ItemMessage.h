#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 7005: a gain in a cell the item list already brought: the cell's index and the count gained.
struct ItemGetRecord {
#define ITEM_GET_FIELDS(FIELD)               \
    FIELD(std::int32_t, index, wire::Varint) \
    FIELD(std::int32_t, count, wire::Varint)
    WIRE_FIELDS(ItemGetRecord, ITEM_GET_FIELDS)
#undef ITEM_GET_FIELDS
};

// Decoders of the item messages; so far the announcement of a gain.
class ItemMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // Dropped unread while no world scene runs; a cell the model does not hold is dropped too.
    static void GetItem(ByteArray& msg);
    static void OnGetItem(const ItemGetRecord& record);
};

}  // namespace Message
