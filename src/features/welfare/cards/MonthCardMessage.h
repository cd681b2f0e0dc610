#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 29013: the state of both cards. The fourth and fifth fields carry nothing the client shows.
struct MonthCardStateRecord {
#define MONTH_CARD_STATE_FIELDS(FIELD)                        \
    FIELD(std::int32_t, isBuyMonthCard, wire::Varint)         \
    FIELD(std::int32_t, monthCardRemainingDays, wire::Varint) \
    FIELD(std::int32_t, monthCardCanTakeTime, wire::Varint)   \
    FIELD(std::int32_t, unused4, wire::Varint)                \
    FIELD(std::int32_t, unused5, wire::Varint)                \
    FIELD(std::int32_t, isBuyWeekCard, wire::Varint)          \
    FIELD(std::int32_t, weekCardRemainingDays, wire::Varint)  \
    FIELD(std::int32_t, weekCardCanTakeTime, wire::Varint)
    WIRE_FIELDS(MonthCardStateRecord, MONTH_CARD_STATE_FIELDS)
#undef MONTH_CARD_STATE_FIELDS
};

// 29012 answered: the new counts follow in the 29013 the client asks for itself.
struct CardAwardRecord {
#define CARD_AWARD_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Varint)
    WIRE_FIELDS(CardAwardRecord, CARD_AWARD_FIELDS)
#undef CARD_AWARD_FIELDS
};

// 29012 asked: one daily reward of a card, 1 the month card, 7 the week card.
struct CardAwardRequest {
#define CARD_AWARD_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, type, wire::Int32)
    WIRE_FIELDS(CardAwardRequest, CARD_AWARD_REQUEST_FIELDS)
#undef CARD_AWARD_REQUEST_FIELDS
};

class MonthCardMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void CMD_MONTHCARD_TYPE(ByteArray& msg);
    static void CMD_GETCARD_AWARD(ByteArray& msg);
};

}  // namespace Message
