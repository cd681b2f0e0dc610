#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The activity hall's traffic on the wire, each layout written once.
namespace Message::activity {

// 1021: the live points, all and today's.
struct LivePointRecord {
#define LIVE_POINT_FIELDS(FIELD)                 \
    FIELD(std::int32_t, livePoint, wire::Varint) \
    FIELD(std::int32_t, livePointToday, wire::Varint)
    WIRE_FIELDS(LivePointRecord, LIVE_POINT_FIELDS)
#undef LIVE_POINT_FIELDS
};

// 17200 and 17203: an activity opened or closed; 17307 a box take's result; 17301 a box value;
// 19454 a boss up again.
struct IdRecord {
#define ID_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(IdRecord, ID_FIELDS)
#undef ID_FIELDS
};

// One entry of 17201.
struct ActivityInfoData {
#define ACTIVITY_INFO_FIELDS(FIELD)             \
    FIELD(std::int32_t, id, wire::Varint)       \
    FIELD(std::int32_t, num, wire::Varint)      \
    FIELD(bool, isOpen, wire::Bool)             \
    FIELD(std::int32_t, boxState, wire::Varint) \
    FIELD(std::int32_t, rewardNum, wire::Varint)
    WIRE_FIELDS(ActivityInfoData, ACTIVITY_INFO_FIELDS)
#undef ACTIVITY_INFO_FIELDS
    std::int32_t tempData = 0;
};

// 17201: the day's numbers.
struct ActivityNumberRecord {
#define ACTIVITY_NUMBER_FIELDS(FIELD) \
    FIELD(std::vector<ActivityInfoData>, entries, wire::Int16List<ActivityInfoData>)
    WIRE_FIELDS(ActivityNumberRecord, ACTIVITY_NUMBER_FIELDS)
#undef ACTIVITY_NUMBER_FIELDS
};

// 17210: an activity scene's result; the first and last numbers are the server's own.
struct ActivityFinishRecord {
#define ACTIVITY_FINISH_FIELDS(FIELD)          \
    FIELD(std::int32_t, leading, wire::Varint) \
    FIELD(std::int32_t, result, wire::Varint)  \
    FIELD(std::string, award, wire::Text)      \
    FIELD(std::int32_t, time, wire::Varint)    \
    FIELD(std::int32_t, trailing, wire::Varint)
    WIRE_FIELDS(ActivityFinishRecord, ACTIVITY_FINISH_FIELDS)
#undef ACTIVITY_FINISH_FIELDS
};

// 17306: the ids of the boxes taken today, joined by ",".
struct LiveBoxTakenRecord {
#define LIVE_BOX_TAKEN_FIELDS(FIELD) FIELD(std::string, taken, wire::Text)
    WIRE_FIELDS(LiveBoxTakenRecord, LIVE_BOX_TAKEN_FIELDS)
#undef LIVE_BOX_TAKEN_FIELDS
};

// One swap box of 17305.
struct SwapBoxEntry {
#define SWAP_BOX_FIELDS(FIELD)               \
    FIELD(std::int32_t, idx, wire::Byte)     \
    FIELD(std::int32_t, boxID, wire::Varint) \
    FIELD(std::int32_t, time, wire::Varint)
    WIRE_FIELDS(SwapBoxEntry, SWAP_BOX_FIELDS)
#undef SWAP_BOX_FIELDS
};

// The head of 17305: the swaps done today; the entries follow only when there are any.
struct SwapCountRecord {
#define SWAP_COUNT_FIELDS(FIELD) FIELD(std::int32_t, swaps, wire::Byte)
    WIRE_FIELDS(SwapCountRecord, SWAP_COUNT_FIELDS)
#undef SWAP_COUNT_FIELDS
};

struct SwapBoxListRecord {
#define SWAP_BOX_LIST_FIELDS(FIELD) FIELD(std::vector<SwapBoxEntry>, boxes, wire::Int16List<SwapBoxEntry>)
    WIRE_FIELDS(SwapBoxListRecord, SWAP_BOX_LIST_FIELDS)
#undef SWAP_BOX_LIST_FIELDS
};

// One boss of 19450.
struct BossEntry {
#define BOSS_ENTRY_FIELDS(FIELD)           \
    FIELD(std::int32_t, id, wire::Byte)    \
    FIELD(std::int32_t, state, wire::Byte) \
    FIELD(std::int32_t, time, wire::Varint)
    WIRE_FIELDS(BossEntry, BOSS_ENTRY_FIELDS)
#undef BOSS_ENTRY_FIELDS
};

struct BossInfoRecord {
#define BOSS_INFO_FIELDS(FIELD) FIELD(std::vector<BossEntry>, bosses, wire::ByteList<BossEntry>)
    WIRE_FIELDS(BossInfoRecord, BOSS_INFO_FIELDS)
#undef BOSS_INFO_FIELDS
};

// 19451: a boss's health in ten-thousandths.
struct BossHpRecord {
#define BOSS_HP_FIELDS(FIELD)           \
    FIELD(std::int32_t, id, wire::Byte) \
    FIELD(std::int32_t, hp, wire::Int16)
    WIRE_FIELDS(BossHpRecord, BOSS_HP_FIELDS)
#undef BOSS_HP_FIELDS
};

// 19452: a boss died and drops boxes; 19453: a box could not be picked (kind, reason).
struct BytePairRecord {
#define BYTE_PAIR_FIELDS(FIELD)            \
    FIELD(std::int32_t, first, wire::Byte) \
    FIELD(std::int32_t, second, wire::Byte)
    WIRE_FIELDS(BytePairRecord, BYTE_PAIR_FIELDS)
#undef BYTE_PAIR_FIELDS
};

// 19456: 1 when the new-year boss is open.
struct ByteRecord {
#define BYTE_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Byte)
    WIRE_FIELDS(ByteRecord, BYTE_FIELDS)
#undef BYTE_FIELDS
};

}  // namespace Message::activity
