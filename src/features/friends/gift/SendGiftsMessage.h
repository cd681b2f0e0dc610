/*
 * Declares the record of a received gift and the handler that is registered for its opcode.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 7066: a popularity gift the player received.
struct RenqiItemRecord {
// The fields are listed in wire order, two varints and then the text, so reordering them would
// change how the bytes are read.
#define RENQI_ITEM_FIELDS(FIELD)               \
    FIELD(std::int32_t, itemId, wire::Varint)  \
    FIELD(std::int32_t, itemNum, wire::Varint) \
    FIELD(std::string, sender, wire::Text)
    WIRE_FIELDS(RenqiItemRecord, RENQI_ITEM_FIELDS)
#undef RENQI_ITEM_FIELDS
};

class SendGiftsMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void FriendsNotify(ByteArray& msg);
};

}  // namespace Message
