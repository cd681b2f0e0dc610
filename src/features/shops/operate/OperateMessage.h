#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One reward row of a running event in 19680.
struct OperateGearRecord {
#define OPERATE_GEAR_FIELDS(FIELD)                \
    FIELD(std::int32_t, gearId, wire::Varint)     \
    FIELD(std::string, aGearReward, wire::Text)   \
    FIELD(std::int32_t, aGearOrder, wire::Varint) \
    FIELD(std::int32_t, times, wire::Varint)      \
    FIELD(std::string, item, wire::Text)          \
    FIELD(std::string, desc, wire::Text)
    WIRE_FIELDS(OperateGearRecord, OPERATE_GEAR_FIELDS)
#undef OPERATE_GEAR_FIELDS
};

// One running event in 19680: its kind, its times, its texts and its rows.
struct OperateEventRecord {
#define OPERATE_EVENT_FIELDS(FIELD)               \
    FIELD(std::int32_t, activityId, wire::Varint) \
    FIELD(std::int32_t, startTime, wire::Varint)  \
    FIELD(std::int32_t, endTime, wire::Varint)    \
    FIELD(std::int32_t, closeTime, wire::Varint)  \
    FIELD(std::string, name, wire::Text)          \
    FIELD(std::string, aGearBanner, wire::Text)   \
    FIELD(std::vector<OperateGearRecord>, rows, wire::Int16List<OperateGearRecord>)
    WIRE_FIELDS(OperateEventRecord, OPERATE_EVENT_FIELDS)
#undef OPERATE_EVENT_FIELDS
};

// 19680: the running events.
struct OperateListRecord {
#define OPERATE_LIST_FIELDS(FIELD) \
    FIELD(std::vector<OperateEventRecord>, events, wire::Int16List<OperateEventRecord>)
    WIRE_FIELDS(OperateListRecord, OPERATE_LIST_FIELDS)
#undef OPERATE_LIST_FIELDS
};

// The player's progress in one event, in 19681.
struct OperateInfoRecord {
#define OPERATE_INFO_FIELDS(FIELD)                \
    FIELD(std::int32_t, activityId, wire::Varint) \
    FIELD(std::int32_t, startTime, wire::Varint)  \
    FIELD(std::int32_t, endTime, wire::Varint)    \
    FIELD(std::int32_t, closeTime, wire::Varint)  \
    FIELD(std::int32_t, Param0, wire::Varint)     \
    FIELD(std::int32_t, Param1, wire::Varint)     \
    FIELD(std::int32_t, Param2, wire::Varint)     \
    FIELD(std::string, Params, wire::Text)        \
    FIELD(std::string, Param3, wire::Text)        \
    FIELD(std::string, Param4, wire::Text)        \
    FIELD(std::string, Param5, wire::Text)
    WIRE_FIELDS(OperateInfoRecord, OPERATE_INFO_FIELDS)
#undef OPERATE_INFO_FIELDS
};

// 19681: the progress records.
struct OperateInfoListRecord {
#define OPERATE_INFO_LIST_FIELDS(FIELD) \
    FIELD(std::vector<OperateInfoRecord>, infos, wire::Int16List<OperateInfoRecord>)
    WIRE_FIELDS(OperateInfoListRecord, OPERATE_INFO_LIST_FIELDS)
#undef OPERATE_INFO_LIST_FIELDS
};

// 19682 answered: three values the client reads past; the next 19681 tells what changed.
struct OperateAwardRecord {
#define OPERATE_AWARD_FIELDS(FIELD)             \
    FIELD(std::int32_t, dropped1, wire::Varint) \
    FIELD(std::int32_t, dropped2, wire::Varint) \
    FIELD(std::int32_t, dropped3, wire::Varint)
    WIRE_FIELDS(OperateAwardRecord, OPERATE_AWARD_FIELDS)
#undef OPERATE_AWARD_FIELDS
};

// Request 19682: the event, the row's gear key and how many.
struct OperateRewardRequestRecord {
#define OPERATE_REWARD_REQUEST_FIELDS(FIELD)     \
    FIELD(std::int32_t, activityId, wire::Int32) \
    FIELD(std::int32_t, gearKey, wire::Int32)    \
    FIELD(std::int32_t, count, wire::Int32)
    WIRE_FIELDS(OperateRewardRequestRecord, OPERATE_REWARD_REQUEST_FIELDS)
#undef OPERATE_REWARD_REQUEST_FIELDS
};

// Request 19683: the event and the row bought or exchanged.
struct OperateBuyRequestRecord {
#define OPERATE_BUY_REQUEST_FIELDS(FIELD)        \
    FIELD(std::int32_t, activityId, wire::Int32) \
    FIELD(std::int32_t, gearId, wire::Int32)
    WIRE_FIELDS(OperateBuyRequestRecord, OPERATE_BUY_REQUEST_FIELDS)
#undef OPERATE_BUY_REQUEST_FIELDS
};

// The decoder of the operations events; a message cut short hands nothing on.
class OperateMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void dynoperatingActivityList(ByteArray& msg);
    static void dynoperatingActivityInfo(ByteArray& msg);
    static void CMD_DYNOPERATING_GET_AWARD(ByteArray& msg);
};

}  // namespace Message
