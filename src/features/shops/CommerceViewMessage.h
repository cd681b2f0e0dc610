#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One row of the chamber of commerce's price list (8010): its current price and the pieces bought
// and sold in the period.
struct CommercePriceEntry {
#define COMMERCE_PRICE_ENTRY_FIELDS(FIELD)    \
    FIELD(std::int32_t, id, wire::Varint)     \
    FIELD(std::int32_t, price, wire::Varint)  \
    FIELD(std::int32_t, buyNum, wire::Varint) \
    FIELD(std::int32_t, sellNum, wire::Varint)
    WIRE_FIELDS(CommercePriceEntry, COMMERCE_PRICE_ENTRY_FIELDS)
#undef COMMERCE_PRICE_ENTRY_FIELDS
};
struct CommercePriceListRecord {
#define COMMERCE_PRICE_LIST_FIELDS(FIELD) \
    FIELD(std::vector<CommercePriceEntry>, rows, wire::Int16List<CommercePriceEntry>)
    WIRE_FIELDS(CommercePriceListRecord, COMMERCE_PRICE_LIST_FIELDS)
#undef COMMERCE_PRICE_LIST_FIELDS
};

// The counts after a trade (8011, after its result byte when that is not 0).
struct CommerceCountEntry {
#define COMMERCE_COUNT_ENTRY_FIELDS(FIELD)    \
    FIELD(std::int32_t, id, wire::Varint)     \
    FIELD(std::int32_t, buyNum, wire::Varint) \
    FIELD(std::int32_t, sellNum, wire::Varint)
    WIRE_FIELDS(CommerceCountEntry, COMMERCE_COUNT_ENTRY_FIELDS)
#undef COMMERCE_COUNT_ENTRY_FIELDS
};
struct CommerceCountsRecord {
#define COMMERCE_COUNTS_FIELDS(FIELD) \
    FIELD(std::vector<CommerceCountEntry>, rows, wire::Int16List<CommerceCountEntry>)
    WIRE_FIELDS(CommerceCountsRecord, COMMERCE_COUNTS_FIELDS)
#undef COMMERCE_COUNTS_FIELDS
};

// Request 8011: byte 0 buys, 1 sells; then the rows traded, each with its pieces (the client
// names one).
struct CommerceTradeEntry {
#define COMMERCE_TRADE_ENTRY_FIELDS(FIELD) \
    FIELD(std::int32_t, id, wire::Int32)   \
    FIELD(std::int32_t, count, wire::Int32)
    WIRE_FIELDS(CommerceTradeEntry, COMMERCE_TRADE_ENTRY_FIELDS)
#undef COMMERCE_TRADE_ENTRY_FIELDS
};
struct CommerceTradeRecord {
#define COMMERCE_TRADE_FIELDS(FIELD)           \
    FIELD(std::int32_t, operation, wire::Byte) \
    FIELD(std::vector<CommerceTradeEntry>, rows, wire::Int16List<CommerceTradeEntry>)
    WIRE_FIELDS(CommerceTradeRecord, COMMERCE_TRADE_FIELDS)
#undef COMMERCE_TRADE_FIELDS
};

// The decoders of the chamber of commerce's messages. Each hands what it read to the model and
// then raises "COMMERCETOTALVIEW_GET_BUY"; a message cut short hands nothing on.
class CommerceViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 8010: the price list, which the server sends of its own accord.
    static void CommerceShopPre(ByteArray& msg);
    // 8011: a result byte; 0 tips the failure and changes nothing, else the counts follow.
    static void CommerceShopTrade(ByteArray& msg);
};

}  // namespace Message
