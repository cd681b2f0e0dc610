#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One running event of 17500.
struct NewAreaActivityEntry {
#define NEW_AREA_ACTIVITY_ENTRY_FIELDS(FIELD)     \
    FIELD(std::int32_t, Id, wire::Varint)         \
    FIELD(std::int32_t, ActivityId, wire::Varint) \
    FIELD(std::int32_t, StartTime, wire::Varint)  \
    FIELD(std::int32_t, EndTime, wire::Varint)    \
    FIELD(std::int32_t, LastTime, wire::Varint)   \
    FIELD(std::int32_t, Param0, wire::Varint)     \
    FIELD(std::int32_t, Param1, wire::Varint)     \
    FIELD(std::int32_t, Param2, wire::Varint)     \
    FIELD(std::string, Params, wire::Text)        \
    FIELD(std::string, Param3, wire::Text)        \
    FIELD(std::string, Param4, wire::Text)        \
    FIELD(std::string, Param5, wire::Text)
    WIRE_FIELDS(NewAreaActivityEntry, NEW_AREA_ACTIVITY_ENTRY_FIELDS)
#undef NEW_AREA_ACTIVITY_ENTRY_FIELDS
};
// 17500: the running events; a count of 0 or less holds none.
struct NewAreaActivitiesRecord {
#define NEW_AREA_ACTIVITIES_FIELDS(FIELD) \
    FIELD(std::vector<NewAreaActivityEntry>, records, wire::Int16List<NewAreaActivityEntry>)
    WIRE_FIELDS(NewAreaActivitiesRecord, NEW_AREA_ACTIVITIES_FIELDS)
#undef NEW_AREA_ACTIVITIES_FIELDS
};

// 17501: a draw done: the draws used and the prize's type.
struct LuckyDrawRecord {
#define LUCKY_DRAW_FIELDS(FIELD)            \
    FIELD(std::int32_t, used, wire::Varint) \
    FIELD(std::int32_t, type, wire::Varint)
    WIRE_FIELDS(LuckyDrawRecord, LUCKY_DRAW_FIELDS)
#undef LUCKY_DRAW_FIELDS
};

// One ranked player of 17503.
struct Rank7Entry {
#define RANK7_ENTRY_FIELDS(FIELD)            \
    FIELD(std::int64_t, RoleId, wire::Int64) \
    FIELD(std::string, Name, wire::Text)     \
    FIELD(std::int32_t, Level, wire::Varint) \
    FIELD(std::int32_t, Clan, wire::Varint)  \
    FIELD(std::string, Value, wire::Text)    \
    FIELD(std::int32_t, State, wire::Varint)
    WIRE_FIELDS(Rank7Entry, RANK7_ENTRY_FIELDS)
#undef RANK7_ENTRY_FIELDS
};
// 17503: one day's ranking, after the first place's look (model -1: none).
struct Rank7InfoRecord {
#define RANK7_INFO_FIELDS(FIELD)              \
    FIELD(std::int32_t, model, wire::Varint)  \
    FIELD(std::int32_t, weapon, wire::Varint) \
    FIELD(std::int32_t, wing, wire::Varint)   \
    FIELD(std::int32_t, dress, wire::Varint)  \
    FIELD(std::int32_t, day, wire::Varint)    \
    FIELD(std::vector<Rank7Entry>, records, wire::Int16List<Rank7Entry>)
    WIRE_FIELDS(Rank7InfoRecord, RANK7_INFO_FIELDS)
#undef RANK7_INFO_FIELDS
};

// Requests 17500 (kind 0: every event) and 17505 (the fund of that kind).
struct ActivityKindRecord {
#define ACTIVITY_KIND_FIELDS(FIELD) FIELD(std::int32_t, kind, wire::Int32)
    WIRE_FIELDS(ActivityKindRecord, ACTIVITY_KIND_FIELDS)
#undef ACTIVITY_KIND_FIELDS
};

// Requests 17503 and 17504: a day of the seven-day ranking.
struct RankDayRecord {
#define RANK_DAY_FIELDS(FIELD) FIELD(std::int32_t, day, wire::Int32)
    WIRE_FIELDS(RankDayRecord, RANK_DAY_FIELDS)
#undef RANK_DAY_FIELDS
};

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

// Decoders of the new-server events (17500 to 17505) and of the two VIP replies that share their
// range. Each reads its whole message before it hands anything on, so a message cut short changes
// nothing.
class NewAreaMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 17500: each record replaces the model's record of its kind as it is handed on; a record
    // whose row the event table lacks stops the rest with "config error".
    static void OnResponseAreaActivitys(ByteArray& msg);
    // 17501: the draws used.
    static void OnResponseLuckyDraw(ByteArray& msg);
    // 17502: a reward taken (no fields).
    static void OnResponseGetRewrad(ByteArray& msg);
    // 17503: one day's ranking.
    static void OnResponse7RankInfo(ByteArray& msg);
    // 17504: nothing to read and nothing to do.
    static void OnResponse7RankReward(ByteArray& msg);
    // 17505: the fund bought (no fields).
    static void OnResponseInvestFundBuy(ByteArray& msg);

    // 17506: a varint VIP experience.
    static void OnResponseVIPINFO(ByteArray& msg);
    // 17507: the bought levels as one text joined by ","; an empty text changes nothing.
    static void OnResponseVIPBuy(ByteArray& msg);
};

}  // namespace Message
