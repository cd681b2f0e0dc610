#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One row's bought count in 8001.
struct ShopBoughtEntry {
#define SHOP_BOUGHT_ENTRY_FIELDS(FIELD)   \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, buyNum, wire::Varint)
    WIRE_FIELDS(ShopBoughtEntry, SHOP_BOUGHT_ENTRY_FIELDS)
#undef SHOP_BOUGHT_ENTRY_FIELDS
};

// 8001, sent by the server of its own accord: the bought counts of the rows it names.
struct ShopOpenRecord {
#define SHOP_OPEN_FIELDS(FIELD) FIELD(std::vector<ShopBoughtEntry>, rows, wire::Int16List<ShopBoughtEntry>)
    WIRE_FIELDS(ShopOpenRecord, SHOP_OPEN_FIELDS)
#undef SHOP_OPEN_FIELDS
};

// 8003: the cumulated total of a currency, counted by the server in 64 bits.
struct PointCumulateRecord {
#define POINT_CUMULATE_FIELDS(FIELD)            \
    FIELD(std::int32_t, currency, wire::Varint) \
    FIELD(std::int64_t, total, wire::Int64)
    WIRE_FIELDS(PointCumulateRecord, POINT_CUMULATE_FIELDS)
#undef POINT_CUMULATE_FIELDS
};

// Request 8003: the currency whose cumulated total is asked for.
struct PointCumulateRequestRecord {
#define POINT_CUMULATE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, currency, wire::Int32)
    WIRE_FIELDS(PointCumulateRequestRecord, POINT_CUMULATE_REQUEST_FIELDS)
#undef POINT_CUMULATE_REQUEST_FIELDS
};

// 8002, the score-shop purchase answer: the row and its bought count.
struct ShopBuyRecord {
#define SHOP_BUY_FIELDS(FIELD)            \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, buyNum, wire::Varint)
    WIRE_FIELDS(ShopBuyRecord, SHOP_BUY_FIELDS)
#undef SHOP_BUY_FIELDS
};

// Request 8002: the row and the pieces to buy.
struct ShopBuyRequestRecord {
#define SHOP_BUY_REQUEST_FIELDS(FIELD)   \
    FIELD(std::int32_t, id, wire::Int32) \
    FIELD(std::int32_t, count, wire::Int32)
    WIRE_FIELDS(ShopBuyRequestRecord, SHOP_BUY_REQUEST_FIELDS)
#undef SHOP_BUY_REQUEST_FIELDS
};

// The decoders of the score shops' bought counts and cumulated totals; a message cut short hands
// nothing on.
class ShopViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void IntegralShopOpen(ByteArray& msg);
    static void IntegralShopBuy(ByteArray& msg);
    static void PointCumulate(ByteArray& msg);
};

}  // namespace Message
