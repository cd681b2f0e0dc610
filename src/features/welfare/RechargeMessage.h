#pragma once

#include <cstdint>
#include <string>

class ByteArray;
class CommandManager;

namespace Message {

struct OrderCreateRecord {  // 29014: the order the server made
    std::string orderId;    // string; "-1" when it failed
    std::int32_t id = 0;    // varint: the recharge row
    std::string ext;        // string
    static OrderCreateRecord Read(ByteArray& msg);
};

class RechargeMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void ORDERCREATE(ByteArray& msg);
    static void OnOrderCreate(const OrderCreateRecord& record);
};

}  // namespace Message
