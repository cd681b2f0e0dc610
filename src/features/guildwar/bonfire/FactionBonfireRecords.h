#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;

// The bonfire party's messages on the wire; every integer is an int32.
namespace Message::bonfire {

// 22107: the fire's seconds left, the members at it, the experience bonus (hundredths of a
// percent) and the questions asked (-1: all of them).
struct BonFireDataRecord {
#define BONFIRE_DATA_FIELDS(FIELD)                \
    FIELD(std::int32_t, bonfireTime, wire::Int32) \
    FIELD(std::int32_t, peopleNum, wire::Int32)   \
    FIELD(std::int32_t, exp, wire::Int32)         \
    FIELD(std::int32_t, questionCount, wire::Int32)
    WIRE_FIELDS(BonFireDataRecord, BONFIRE_DATA_FIELDS)
#undef BONFIRE_DATA_FIELDS
};

// 22100: the phase; up to the dice result it carries its seconds left, the right answers and the
// question's position in the quiz table, later phases nothing more.
struct BonFireStateRecord {
    static constexpr std::int32_t kLastTimedState = 7;
    std::int32_t state = 0;
    std::int32_t leftTime = 0;
    std::int32_t rightNum = 0;
    std::int32_t curQuestionId = 0;

    bool Timed() const { return state <= kLastTimedState; }
    static BonFireStateRecord Read(ByteArray& msg);
    void Write(ByteArray& out) const;
};

// 22101: the player's own three faces.
struct DiceNumbersRecord {
#define BONFIRE_DICE_FIELDS(FIELD)          \
    FIELD(std::int32_t, dice1, wire::Int32) \
    FIELD(std::int32_t, dice2, wire::Int32) \
    FIELD(std::int32_t, dice3, wire::Int32)
    WIRE_FIELDS(DiceNumbersRecord, BONFIRE_DICE_FIELDS)
#undef BONFIRE_DICE_FIELDS
};

// One row of the ranking: a member and the three faces.
struct DiceRankEntry {
#define BONFIRE_RANK_ENTRY_FIELDS(FIELD)    \
    FIELD(std::string, name, wire::Text)    \
    FIELD(std::int32_t, dice1, wire::Int32) \
    FIELD(std::int32_t, dice2, wire::Int32) \
    FIELD(std::int32_t, dice3, wire::Int32)
    WIRE_FIELDS(DiceRankEntry, BONFIRE_RANK_ENTRY_FIELDS)
#undef BONFIRE_RANK_ENTRY_FIELDS
};

// 22102: a value the client reads past, then the ranking rows.
struct DiceRankRecord {
#define BONFIRE_RANK_FIELDS(FIELD)             \
    FIELD(std::int32_t, dropped1, wire::Int32) \
    FIELD(std::vector<DiceRankEntry>, rows, wire::Int32List<DiceRankEntry>)
    WIRE_FIELDS(DiceRankRecord, BONFIRE_RANK_FIELDS)
#undef BONFIRE_RANK_FIELDS
};

// 22103: the drink's result (0 refused) and the refusal's reason (1 the bonus at its cap, 2 not
// enough gold ingots).
struct DrinkRecord {
#define BONFIRE_DRINK_FIELDS(FIELD)          \
    FIELD(std::int32_t, result, wire::Int32) \
    FIELD(std::int32_t, reason, wire::Int32)
    WIRE_FIELDS(DrinkRecord, BONFIRE_DRINK_FIELDS)
#undef BONFIRE_DRINK_FIELDS
};

// 22104: a member bought drinks; the bonus now (hundredths of a percent).
struct DrinkRateRecord {
#define BONFIRE_DRINK_RATE_FIELDS(FIELD) \
    FIELD(std::string, name, wire::Text) \
    FIELD(std::int32_t, rate, wire::Int32)
    WIRE_FIELDS(DrinkRateRecord, BONFIRE_DRINK_RATE_FIELDS)
#undef BONFIRE_DRINK_RATE_FIELDS
};

// 22105, sent: the question (the phase, 1 to 5) and 1 for a right answer, 0 for a wrong one.
struct AnswerRecord {
#define BONFIRE_ANSWER_FIELDS(FIELD)           \
    FIELD(std::int32_t, question, wire::Int32) \
    FIELD(std::int32_t, right, wire::Int32)
    WIRE_FIELDS(AnswerRecord, BONFIRE_ANSWER_FIELDS)
#undef BONFIRE_ANSWER_FIELDS
};

}  // namespace Message::bonfire
