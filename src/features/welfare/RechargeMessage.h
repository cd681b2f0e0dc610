#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 29014: the order the server made: its id ("-1" when it failed), the recharge row, the extra text.
struct OrderCreateRecord {
#define ORDER_CREATE_FIELDS(FIELD)          \
    FIELD(std::string, orderId, wire::Text) \
    FIELD(std::int32_t, id, wire::Varint)   \
    FIELD(std::string, ext, wire::Text)
    WIRE_FIELDS(OrderCreateRecord, ORDER_CREATE_FIELDS)
#undef ORDER_CREATE_FIELDS
};

class RechargeMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void ORDERCREATE(ByteArray& msg);
    static void OnOrderCreate(const OrderCreateRecord& record);
};

}  // namespace Message
