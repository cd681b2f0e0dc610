#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

namespace marrying {

// One spouse as 23106 carries it.
struct SpouseRecord {
#define MARRYING_SPOUSE_FIELDS(FIELD)       \
    FIELD(std::int64_t, id, wire::Int64)    \
    FIELD(std::int32_t, clan, wire::Int32)  \
    FIELD(std::int32_t, level, wire::Int32) \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(SpouseRecord, MARRYING_SPOUSE_FIELDS)
#undef MARRYING_SPOUSE_FIELDS
};

// 23106: the ceremony state on entering the wedding scene, then the husband and the wife.
struct EnterWeddingRecord {
#define MARRYING_ENTER_FIELDS(FIELD)                \
    FIELD(std::int32_t, Step, wire::Int32)          \
    FIELD(std::int32_t, TimeLeft, wire::Int32)      \
    FIELD(std::int32_t, CandyLeft, wire::Int32)     \
    FIELD(std::int32_t, BonusTimeLeft, wire::Int32) \
    FIELD(std::int32_t, NextBonusTime, wire::Int32) \
    FIELD(std::int32_t, Identity, wire::Int32)      \
    FIELD(SpouseRecord, husband, SpouseRecord)      \
    FIELD(SpouseRecord, wife, SpouseRecord)
    WIRE_FIELDS(EnterWeddingRecord, MARRYING_ENTER_FIELDS)
#undef MARRYING_ENTER_FIELDS
};

// 23104: a red-packet announcement (start 1 a wave, 2 nothing), its time and count.
struct BonusRecord {
#define MARRYING_BONUS_FIELDS(FIELD)        \
    FIELD(std::int32_t, start, wire::Int32) \
    FIELD(std::int32_t, time, wire::Int32)  \
    FIELD(std::int32_t, count, wire::Int32)
    WIRE_FIELDS(BonusRecord, MARRYING_BONUS_FIELDS)
#undef MARRYING_BONUS_FIELDS
};

// 23105 (the copper of a red packet) and 23110 (the candy count): one int32.
struct CountRecord {
#define MARRYING_COUNT_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Int32)
    WIRE_FIELDS(CountRecord, MARRYING_COUNT_FIELDS)
#undef MARRYING_COUNT_FIELDS
};

// 23117: who set off fireworks.
struct FireworksRecord {
#define MARRYING_FIREWORKS_FIELDS(FIELD) FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(FireworksRecord, MARRYING_FIREWORKS_FIELDS)
#undef MARRYING_FIREWORKS_FIELDS
};

}  // namespace marrying
