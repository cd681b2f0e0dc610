#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 7027, the one-key strengthening's outcome: 1 the levels are at their limit, 2 materials are
// missing (with code 0, for the named slot).
struct OneKeyReinforceRecord {
#define ONE_KEY_REINFORCE_FIELDS(FIELD)        \
    FIELD(std::int32_t, result, wire::Varint)  \
    FIELD(std::int32_t, code, wire::Varint)    \
    FIELD(std::int32_t, slot, wire::Varint)
    WIRE_FIELDS(OneKeyReinforceRecord, ONE_KEY_REINFORCE_FIELDS)
#undef ONE_KEY_REINFORCE_FIELDS
};

// The workshop's replies. The one-key strengthening's outcome is read here; the new levels come
// in the slot message.
class MakeViewMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void OneKeyReinforce(ByteArray& msg);
    // Result 1 tips "等级已达上限"; result 2 with code 0 opens the quick buy for one unit of the
    // slot's first short material. Anything else does nothing.
    static void OnResponseOneKeyReinforce(const OneKeyReinforceRecord& record);
};

}  // namespace Message
