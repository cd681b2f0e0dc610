/*
 * Describes the first-recharge messages as field lists of type, name and wire format, and declares
 * their decoders. The same kind of record serves both directions: three are read from the server
 * and one is sent to it.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One reward's new state in 29010.
struct FirstRechargeStateRecord {
// The id travels as a varint here but as a fixed Int32 in the take request, so the two formats
// must not be swapped.
#define FIRST_RECHARGE_STATE_FIELDS(FIELD) \
    FIELD(std::int32_t, id, wire::Varint)  \
    FIELD(std::int32_t, state, wire::Int32)
    WIRE_FIELDS(FirstRechargeStateRecord, FIRST_RECHARGE_STATE_FIELDS)
#undef FIRST_RECHARGE_STATE_FIELDS
};

// 29010, unasked: the yuan paid so far and the rewards whose state it names.
struct FirstRechargeAwardsRecord {
#define FIRST_RECHARGE_AWARDS_FIELDS(FIELD)       \
    FIELD(std::int32_t, payAddMoney, wire::Int32) \
    FIELD(std::vector<FirstRechargeStateRecord>, states, wire::Int16List<FirstRechargeStateRecord>)
    WIRE_FIELDS(FirstRechargeAwardsRecord, FIRST_RECHARGE_AWARDS_FIELDS)
#undef FIRST_RECHARGE_AWARDS_FIELDS
};

// 29011 answered: 1 taken.
struct FirstRechargeTakeRecord {
#define FIRST_RECHARGE_TAKE_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Int32)
    WIRE_FIELDS(FirstRechargeTakeRecord, FIRST_RECHARGE_TAKE_FIELDS)
#undef FIRST_RECHARGE_TAKE_FIELDS
};

// 29011 asked: the reward's row id.
struct FirstRechargeTakeRequest {
#define FIRST_RECHARGE_TAKE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Int32)
    WIRE_FIELDS(FirstRechargeTakeRequest, FIRST_RECHARGE_TAKE_REQUEST_FIELDS)
#undef FIRST_RECHARGE_TAKE_REQUEST_FIELDS
};

// The decoders are static so that RegisterDecoders can put their addresses in the command table
// without an instance.
class FirstRechargeMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void AWARDDATA(ByteArray& msg);
    static void CMD_PAYAWARD_AWARDTYPE(ByteArray& msg);
};

}  // namespace Message
