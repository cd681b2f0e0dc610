#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The envelope traffic on the wire, each layout written once.
namespace Message::envelope {

// 17110: posts an envelope. The message travels twice; idx is the welfare packet's (0 otherwise).
struct AddRequest {
#define ADD_REQUEST_FIELDS(FIELD)              \
    FIELD(std::int32_t, sendType, wire::Int32) \
    FIELD(std::int32_t, redType, wire::Int32)  \
    FIELD(std::int32_t, value, wire::Int32)    \
    FIELD(std::int32_t, num, wire::Int32)      \
    FIELD(std::string, text, wire::Text)       \
    FIELD(std::string, text2, wire::Text)      \
    FIELD(std::int64_t, idx, wire::Int64)
    WIRE_FIELDS(AddRequest, ADD_REQUEST_FIELDS)
#undef ADD_REQUEST_FIELDS
};

// 17111: grabs a share.
struct RobRequest {
#define ROB_REQUEST_FIELDS(FIELD)              \
    FIELD(std::int32_t, id, wire::Int32)       \
    FIELD(std::int32_t, sendType, wire::Int32) \
    FIELD(std::int32_t, redType, wire::Int32)  \
    FIELD(std::string, key, wire::Text)
    WIRE_FIELDS(RobRequest, ROB_REQUEST_FIELDS)
#undef ROB_REQUEST_FIELDS
};

// 17101: an envelope is gone.
struct DelRecord {
#define DEL_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(DelRecord, DEL_FIELDS)
#undef DEL_FIELDS
};

// One envelope of 17102. takers is "name|amount" items joined by ','.
struct EnvelopeRecord {
#define ENVELOPE_FIELDS(FIELD)                    \
    FIELD(std::int32_t, sendType, wire::Byte)     \
    FIELD(std::int32_t, redType, wire::Byte)      \
    FIELD(std::int64_t, ownID, wire::Int64)       \
    FIELD(std::string, ownName, wire::Text)       \
    FIELD(std::int32_t, id, wire::Varint)         \
    FIELD(std::int32_t, costItem, wire::Varint)   \
    FIELD(std::int32_t, gold, wire::Varint)       \
    FIELD(std::string, worstName, wire::Text)     \
    FIELD(std::int32_t, worstMoney, wire::Varint) \
    FIELD(std::string, bestName, wire::Text)      \
    FIELD(std::int32_t, bestMoney, wire::Varint)  \
    FIELD(std::string, key, wire::Text)           \
    FIELD(std::string, content, wire::Text)       \
    FIELD(std::int32_t, status, wire::Varint)     \
    FIELD(std::string, takers, wire::Text)        \
    FIELD(std::int32_t, createTime, wire::Varint) \
    FIELD(std::int32_t, isGold, wire::Varint)     \
    FIELD(std::int64_t, expireTime, wire::Int64)
    WIRE_FIELDS(EnvelopeRecord, ENVELOPE_FIELDS)
#undef ENVELOPE_FIELDS
};

// 17102: the envelopes; exactly one is merged, any other count replaces the list.
struct InfoRecord {
#define INFO_FIELDS(FIELD) FIELD(std::vector<EnvelopeRecord>, envelopes, wire::Int16List<EnvelopeRecord>)
    WIRE_FIELDS(InfoRecord, INFO_FIELDS)
#undef INFO_FIELDS
};

// 17110: the posting's answer; the new envelope itself arrives as 17102.
struct AddAnswerRecord {
#define ADD_ANSWER_FIELDS(FIELD)                \
    FIELD(std::string, text, wire::Text)        \
    FIELD(std::int64_t, roleId, wire::Int64)    \
    FIELD(std::int32_t, skipped1, wire::Varint) \
    FIELD(std::int32_t, skipped2, wire::Varint) \
    FIELD(std::int32_t, skipped3, wire::Varint) \
    FIELD(std::int32_t, skipped4, wire::Varint) \
    FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(AddAnswerRecord, ADD_ANSWER_FIELDS)
#undef ADD_ANSWER_FIELDS
};

// 17111: a grab's answer; the text's second '|' field is the amount got.
struct RobAnswerRecord {
#define ROB_ANSWER_FIELDS(FIELD)                \
    FIELD(std::int32_t, id, wire::Varint)       \
    FIELD(std::int32_t, sendType, wire::Varint) \
    FIELD(std::int32_t, redType, wire::Varint)  \
    FIELD(std::string, text, wire::Text)
    WIRE_FIELDS(RobAnswerRecord, ROB_ANSWER_FIELDS)
#undef ROB_ANSWER_FIELDS
};

// 17120: the envelopes grabbed today.
struct TakenRecord {
#define TAKEN_FIELDS(FIELD)                  \
    FIELD(std::int32_t, world, wire::Varint) \
    FIELD(std::int32_t, guild, wire::Varint)
    WIRE_FIELDS(TakenRecord, TAKEN_FIELDS)
#undef TAKEN_FIELDS
};

// One welfare record of 17121: num packets of one red-packet item.
struct WelfareRecord {
#define WELFARE_FIELDS(FIELD)                    \
    FIELD(std::int64_t, idx, wire::Int64)        \
    FIELD(std::int32_t, itemId, wire::Varint)    \
    FIELD(std::int64_t, createTime, wire::Int64) \
    FIELD(std::int64_t, expireTime, wire::Int64) \
    FIELD(std::int32_t, num, wire::Varint)
    WIRE_FIELDS(WelfareRecord, WELFARE_FIELDS)
#undef WELFARE_FIELDS
};

// 17121: the player's welfare packets, replacing the earlier list.
struct WelfareListRecord {
#define WELFARE_LIST_FIELDS(FIELD) FIELD(std::vector<WelfareRecord>, records, wire::Int16List<WelfareRecord>)
    WIRE_FIELDS(WelfareListRecord, WELFARE_LIST_FIELDS)
#undef WELFARE_LIST_FIELDS
};

}  // namespace Message::envelope
