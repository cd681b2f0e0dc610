#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// A row's bought count in 8050.
struct StoreBoughtEntry {
#define STORE_BOUGHT_ENTRY_FIELDS(FIELD)  \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, buyNum, wire::Varint)
    WIRE_FIELDS(StoreBoughtEntry, STORE_BOUGHT_ENTRY_FIELDS)
#undef STORE_BOUGHT_ENTRY_FIELDS
};

// 8050: the bought counts of the mall's rows and of the month-card shop's, whether the player
// owns a month card and whether the mall's goods were refreshed.
struct StoreShowRecord {
#define STORE_SHOW_FIELDS(FIELD)                                                  \
    FIELD(std::vector<StoreBoughtEntry>, mall, wire::Int16List<StoreBoughtEntry>) \
    FIELD(std::vector<StoreBoughtEntry>, moon, wire::Int16List<StoreBoughtEntry>) \
    FIELD(std::int32_t, havaMouthCard, wire::Byte)                                \
    FIELD(std::int32_t, isReflush, wire::Byte)
    WIRE_FIELDS(StoreShowRecord, STORE_SHOW_FIELDS)
#undef STORE_SHOW_FIELDS
};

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

// The decoders of the mall's bought counts and purchase answer; a message cut short hands nothing
// on, and one arriving before the mall's model is dropped.
class storeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void StoreShow(ByteArray& msg);
    // The bought count reaches the model cut to a signed 16-bit value, as the mall keeps it.
    static void StoreDeal(ByteArray& msg);
};

}  // namespace Message
