#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"
#include "features/items/stove/StoveVO.h"

class ByteArray;
class CommandManager;

namespace Message {

// 7050: the materials the next opening needs.
struct StoveNeedRecord {
#define STOVE_NEED_FIELDS(FIELD) FIELD(std::vector<StoveIDandCount>, items, wire::VarintList<StoveIDandCount>)
    WIRE_FIELDS(StoveNeedRecord, STOVE_NEED_FIELDS)
#undef STOVE_NEED_FIELDS
};

// 7051: the level and the experience after a feed; the two numbers after them are not used.
struct StoveExpRecord {
#define STOVE_EXP_FIELDS(FIELD)                   \
    FIELD(std::int32_t, StoveLevel, wire::Varint) \
    FIELD(std::int32_t, StoveEXP, wire::Varint)   \
    FIELD(std::int32_t, unused1, wire::Varint)    \
    FIELD(std::int32_t, unused2, wire::Varint)
    WIRE_FIELDS(StoveExpRecord, STOVE_EXP_FIELDS)
#undef STOVE_EXP_FIELDS
};

// 7052: the candidate rewards of an opening and the place of the one won.
struct StoveRewardRecord {
#define STOVE_REWARD_FIELDS(FIELD)                                                \
    FIELD(std::vector<StoveIDandCount>, items, wire::VarintList<StoveIDandCount>) \
    FIELD(std::int32_t, index, wire::Varint)
    WIRE_FIELDS(StoveRewardRecord, STOVE_REWARD_FIELDS)
#undef STOVE_REWARD_FIELDS
};

// 7053: the stove's state.
struct StoveBaseRecord {
#define STOVE_BASE_FIELDS(FIELD)                         \
    FIELD(std::int32_t, StoveLevel, wire::Varint)        \
    FIELD(std::int32_t, StoveEXP, wire::Varint)          \
    FIELD(std::int32_t, ResetTimes, wire::Varint)        \
    FIELD(std::int32_t, stepPerCount, wire::Varint)      \
    FIELD(std::int32_t, StoveCount, wire::Varint)        \
    FIELD(std::int32_t, RoundItemId, wire::Varint)       \
    FIELD(std::int32_t, RoundItemQuantity, wire::Varint) \
    FIELD(std::int32_t, isOpen, wire::Varint)
    WIRE_FIELDS(StoveBaseRecord, STOVE_BASE_FIELDS)
#undef STOVE_BASE_FIELDS
};

// Requests 7050 (byte 0 asks for the materials, 1 resets them) and 7051 (feed the experience
// item, byte 1): an int32 that is always 0, then the byte.
struct StoveAskRecord {
#define STOVE_ASK_FIELDS(FIELD)               \
    FIELD(std::int32_t, zero, wire::Int32, 0) \
    FIELD(std::int32_t, flag, wire::Byte)
    WIRE_FIELDS(StoveAskRecord, STOVE_ASK_FIELDS)
#undef STOVE_ASK_FIELDS
};

// Request 7052, the opening: an int32 that is always 0.
struct StoveOpenRecord {
#define STOVE_OPEN_FIELDS(FIELD) FIELD(std::int32_t, zero, wire::Int32, 0)
    WIRE_FIELDS(StoveOpenRecord, STOVE_OPEN_FIELDS)
#undef STOVE_OPEN_FIELDS
};

// Request 8039: for each missing material, a booth that sells it for the named currency.
struct OneKeyInquiryEntry {
#define ONE_KEY_INQUIRY_ENTRY_FIELDS(FIELD)       \
    FIELD(std::int32_t, itemId, wire::Int32)      \
    FIELD(std::int32_t, priceItemId, wire::Int32) \
    FIELD(std::int32_t, itemCount, wire::Int32)
    WIRE_FIELDS(OneKeyInquiryEntry, ONE_KEY_INQUIRY_ENTRY_FIELDS)
#undef ONE_KEY_INQUIRY_ENTRY_FIELDS
};
struct OneKeyInquiryRecord {
#define ONE_KEY_INQUIRY_FIELDS(FIELD) \
    FIELD(std::vector<OneKeyInquiryEntry>, items, wire::Int16List<OneKeyInquiryEntry>)
    WIRE_FIELDS(OneKeyInquiryRecord, ONE_KEY_INQUIRY_FIELDS)
#undef ONE_KEY_INQUIRY_FIELDS
};

// The decoders of the stove's messages; each hands what it read to the stove model, and a
// message cut short hands nothing on (the answer to 8039 keeps the entries read whole).
class StoveMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void OpenStoveNeedMaterail(ByteArray& msg);
    static void StoveExp(ByteArray& msg);
    static void OpenStoveRewardMaterail(ByteArray& msg);
    static void StoveBaseInfo(ByteArray& msg);
    static void OneKeyAddResponse(ByteArray& msg);
};

}  // namespace Message
