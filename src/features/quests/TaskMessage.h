#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;
class SimulationTaskVO;

namespace Message {

// One task of 15000.
struct TaskRecord {
#define TASK_RECORD_FIELDS(FIELD)                \
    FIELD(std::int32_t, id, wire::Varint)        \
    FIELD(std::int32_t, quality, wire::Varint)   \
    FIELD(std::int32_t, condition, wire::Varint) \
    FIELD(std::int32_t, status, wire::Varint)    \
    FIELD(std::int32_t, finishNum, wire::Varint) \
    FIELD(std::int32_t, paramProcess, wire::Varint)
    WIRE_FIELDS(TaskRecord, TASK_RECORD_FIELDS)
#undef TASK_RECORD_FIELDS
};

// 15000: tasks the player holds, new or changed.
struct TaskListRecord {
#define TASK_LIST_FIELDS(FIELD) FIELD(std::vector<TaskRecord>, tasks, wire::Int16List<TaskRecord>)
    WIRE_FIELDS(TaskListRecord, TASK_LIST_FIELDS)
#undef TASK_LIST_FIELDS
};

// 15001 (a task to take out), 19520, 20113, 20116 (result codes), 20114 (points gained): one varint.
struct TaskValueRecord {
#define TASK_VALUE_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(TaskValueRecord, TASK_VALUE_FIELDS)
#undef TASK_VALUE_FIELDS
};

// 15002: the personal fortune chain.
struct FortuneInfoRecord {
#define FORTUNE_INFO_FIELDS(FIELD)                \
    FIELD(std::int32_t, QuestID0, wire::Varint)   \
    FIELD(std::int32_t, Value0, wire::Varint)     \
    FIELD(std::int32_t, FortuneID0, wire::Varint) \
    FIELD(std::int32_t, QuestID1, wire::Varint)   \
    FIELD(std::int32_t, Value1, wire::Varint)     \
    FIELD(std::int32_t, FortuneID1, wire::Varint) \
    FIELD(std::int32_t, QuestID2, wire::Varint)   \
    FIELD(std::int32_t, Value2, wire::Varint)     \
    FIELD(std::int32_t, FortuneID2, wire::Varint) \
    FIELD(std::int32_t, FinishNum, wire::Varint)  \
    FIELD(std::int32_t, Status, wire::Varint)
    WIRE_FIELDS(FortuneInfoRecord, FORTUNE_INFO_FIELDS)
#undef FORTUNE_INFO_FIELDS
};

// 20115: one kill report of a camp battle.
struct PvpKillInfoRecord {
#define PVP_KILL_INFO_FIELDS(FIELD)         \
    FIELD(std::int32_t, type, wire::Varint) \
    FIELD(std::string, name, wire::Text)    \
    FIELD(std::int32_t, clan, wire::Varint) \
    FIELD(std::int32_t, gender, wire::Varint)
    WIRE_FIELDS(PvpKillInfoRecord, PVP_KILL_INFO_FIELDS)
#undef PVP_KILL_INFO_FIELDS
};

// 20117: the camp standing.
struct CampInfoRecord {
#define CAMP_INFO_FIELDS(FIELD)               \
    FIELD(std::int32_t, exp, wire::Varint)    \
    FIELD(std::int32_t, lv, wire::Varint)     \
    FIELD(std::int32_t, bekill, wire::Varint) \
    FIELD(std::int32_t, kill, wire::Varint)
    WIRE_FIELDS(CampInfoRecord, CAMP_INFO_FIELDS)
#undef CAMP_INFO_FIELDS
};

// Requests.
// 15001, 15002, 15003: a task id.
struct TaskIdRequest {
#define TASK_ID_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Int32)
    WIRE_FIELDS(TaskIdRequest, TASK_ID_REQUEST_FIELDS)
#undef TASK_ID_REQUEST_FIELDS
};
// 15004 (finish condition, parameter), 15008 (task id, step).
struct TaskPairRequest {
#define TASK_PAIR_REQUEST_FIELDS(FIELD)     \
    FIELD(std::int32_t, first, wire::Int32) \
    FIELD(std::int32_t, second, wire::Int32)
    WIRE_FIELDS(TaskPairRequest, TASK_PAIR_REQUEST_FIELDS)
#undef TASK_PAIR_REQUEST_FIELDS
};
// 15011: condition, value, type.
struct VentureNotifyRequest {
#define VENTURE_NOTIFY_REQUEST_FIELDS(FIELD)    \
    FIELD(std::int32_t, condition, wire::Int32) \
    FIELD(std::int32_t, value, wire::Int32)     \
    FIELD(std::int32_t, type, wire::Int32)
    WIRE_FIELDS(VentureNotifyRequest, VENTURE_NOTIFY_REQUEST_FIELDS)
#undef VENTURE_NOTIFY_REQUEST_FIELDS
};
// 20116: the camp PvP kind as one byte.
struct AccPvpRequest {
#define ACC_PVP_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, typeIndex, wire::Byte)
    WIRE_FIELDS(AccPvpRequest, ACC_PVP_REQUEST_FIELDS)
#undef ACC_PVP_REQUEST_FIELDS
};

// The quest protocol's decoders. Each reads its whole record before it hands anything on, so a
// message cut short is refused whole (the network layer logs it and goes on).
class TaskMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 15000: the records in reverse wire order. A record whose task has no table row fails the
    // message (std::runtime_error naming the id, logged by the dispatch with 15000): none of its
    // records reaches the model.
    static void GetTaskList(ByteArray& msg);
    static void ResponseTaskRemove(ByteArray& msg);
    static void ResponseFortuneInfo(ByteArray& msg);
    static void ClearAllTask(ByteArray& msg);
    static void ResponseZhuRongZH(ByteArray& msg);
    static void ResponseAccpetWuZheng(ByteArray& msg);
    static void ResponsePvpPoint(ByteArray& msg);
    // Dropped while the player is in a competition.
    static void ResponsePvpKillInfo(ByteArray& msg);
    static void ResponseAccPvp(ByteArray& msg);
    static void ResponseCampInfo(ByteArray& msg);

    // The one shared placeholder row of the rumour list (id 2147483647), made on first use.
    static SimulationTaskVO& CreateSimulationRumorTask();
};

}  // namespace Message
