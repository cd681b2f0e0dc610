#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 17506: the VIP experience.
struct VipInfoRecord {
#define VIP_INFO_FIELDS(FIELD) FIELD(std::int32_t, exp, wire::Varint)
    WIRE_FIELDS(VipInfoRecord, VIP_INFO_FIELDS)
#undef VIP_INFO_FIELDS
};

// 17507: the bought VIP gift levels, joined by ",".
struct VipBuyRecord {
#define VIP_BUY_FIELDS(FIELD) FIELD(std::string, levels, wire::Text)
    WIRE_FIELDS(VipBuyRecord, VIP_BUY_FIELDS)
#undef VIP_BUY_FIELDS
};

// Decoders of the welfare and recharge messages; so far the VIP experience and the bought VIP
// gifts.
class NewAreaMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 17506: a varint VIP experience.
    static void OnResponseVIPINFO(ByteArray& msg);
    // 17507: the bought levels as one text joined by ","; an empty text changes nothing.
    static void OnResponseVIPBuy(ByteArray& msg);
};

}  // namespace Message
