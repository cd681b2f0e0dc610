#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 29014 asked: the recharge row, the product code the store channel knows it by, the count and
// the address of the game server chosen at login.
struct OrderRequestRecord {
#define ORDER_REQUEST_FIELDS(FIELD)          \
    FIELD(std::int32_t, tempId, wire::Int32) \
    FIELD(std::string, code, wire::Text)     \
    FIELD(std::int32_t, num, wire::Int32)    \
    FIELD(std::string, addr, wire::Text)
    WIRE_FIELDS(OrderRequestRecord, ORDER_REQUEST_FIELDS)
#undef ORDER_REQUEST_FIELDS
};

// 29014: the order the server made: its id ("-1" when it failed), the recharge row, the extra text.
struct OrderCreateRecord {
#define ORDER_CREATE_FIELDS(FIELD)          \
    FIELD(std::string, orderId, wire::Text) \
    FIELD(std::int32_t, id, wire::Varint)   \
    FIELD(std::string, ext, wire::Text)
    WIRE_FIELDS(OrderCreateRecord, ORDER_CREATE_FIELDS)
#undef ORDER_CREATE_FIELDS
};

// 29015: the recharge row whose order was delivered.
struct OrderNotifyRecord {
#define ORDER_NOTIFY_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(OrderNotifyRecord, ORDER_NOTIFY_FIELDS)
#undef ORDER_NOTIFY_FIELDS
};

// 29019: the product keys the player has bought at least once.
struct RechargedTemidsRecord {
#define RECHARGED_TEMIDS_FIELDS(FIELD) FIELD(std::vector<std::int32_t>, keys, wire::Int16List<wire::Varint>)
    WIRE_FIELDS(RechargedTemidsRecord, RECHARGED_TEMIDS_FIELDS)
#undef RECHARGED_TEMIDS_FIELDS
};

class RechargeMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void ORDERCREATE(ByteArray& msg);
    static void ORDERNOTIFY(ByteArray& msg);
    static void RechargedTemids(ByteArray& msg);
    static void OnOrderCreate(const OrderCreateRecord& record);
    static void OnOrderNotify(const OrderNotifyRecord& record);
    static void OnRechargedTemids(const RechargedTemidsRecord& record);
};

}  // namespace Message
