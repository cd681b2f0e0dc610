#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 8100: the gift bags on offer as one text.
struct ShopBagOfferRecord {
#define SHOP_BAG_OFFER_FIELDS(FIELD) FIELD(std::string, text, wire::Text)
    WIRE_FIELDS(ShopBagOfferRecord, SHOP_BAG_OFFER_FIELDS)
#undef SHOP_BAG_OFFER_FIELDS
};

// 8101: the purchase's result, 0 for a success.
struct ShopBagBuyRecord {
#define SHOP_BAG_BUY_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(ShopBagBuyRecord, SHOP_BAG_BUY_FIELDS)
#undef SHOP_BAG_BUY_FIELDS
};

// Request 8101: the bag to buy.
struct ShopBagBuyRequestRecord {
#define SHOP_BAG_BUY_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Int32)
    WIRE_FIELDS(ShopBagBuyRequestRecord, SHOP_BAG_BUY_REQUEST_FIELDS)
#undef SHOP_BAG_BUY_REQUEST_FIELDS
};

// The decoders of the gift bags' offer and purchase result; a message cut short hands nothing on.
class ShoppingMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void ShopInfo(ByteArray& msg);
    static void ShopBuy(ByteArray& msg);
};

}  // namespace Message
