/*
 * Declares the wire records of the treasure box list and the handler that turns them into the
 * client's own TreasureBoxVO entries.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

namespace treasure {

// A field added here reaches the client only if TreasureBoxVO and the copy in getTreasureBoxList
// gain it too.
struct BoxEntry {
#define TREASURE_BOX_ENTRY_FIELDS(FIELD)     \
    FIELD(std::int32_t, id, wire::Varint)    \
    FIELD(std::int32_t, count, wire::Varint) \
    FIELD(std::int32_t, finishState, wire::Varint)
    WIRE_FIELDS(BoxEntry, TREASURE_BOX_ENTRY_FIELDS)
#undef TREASURE_BOX_ENTRY_FIELDS
};

// 9200: the player's treasure boxes.
struct BoxListRecord {
#define TREASURE_BOX_LIST_FIELDS(FIELD) FIELD(std::vector<BoxEntry>, boxes, wire::VarintList<BoxEntry>)
    WIRE_FIELDS(BoxListRecord, TREASURE_BOX_LIST_FIELDS)
#undef TREASURE_BOX_LIST_FIELDS
};

}  // namespace treasure

// The treasure box list (9200).
class TreasureBoxMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void getTreasureBoxList(ByteArray& msg);
};

}  // namespace Message
