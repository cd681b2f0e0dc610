#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 8051, the mall purchase answer: the shop (1 month-card), the row and its bought count.
struct StoreDealRecord {
#define STORE_DEAL_FIELDS(FIELD)          \
    FIELD(std::int32_t, shop, wire::Byte) \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, buyNum, wire::Varint)
    WIRE_FIELDS(StoreDealRecord, STORE_DEAL_FIELDS)
#undef STORE_DEAL_FIELDS
};

// Request 8051: the shop, the row and the pieces to buy.
struct StoreDealRequestRecord {
#define STORE_DEAL_REQUEST_FIELDS(FIELD)     \
    FIELD(std::int32_t, isMouth, wire::Byte) \
    FIELD(std::int32_t, id, wire::Int32)     \
    FIELD(std::int32_t, buyNum, wire::Int16)
    WIRE_FIELDS(StoreDealRequestRecord, STORE_DEAL_REQUEST_FIELDS)
#undef STORE_DEAL_REQUEST_FIELDS
};

// The decoder of the mall's purchase answer; a message cut short hands nothing on.
class storeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // The bought count reaches the model cut to a signed 16-bit value, as the mall keeps it.
    static void StoreDeal(ByteArray& msg);
};

}  // namespace Message
