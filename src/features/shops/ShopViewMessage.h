#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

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

// The decoder of the score shops' purchase answer; a message cut short hands nothing on.
class ShopViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void IntegralShopBuy(ByteArray& msg);
};

}  // namespace Message
