#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One task of a chapter in 20700: its id, whether it is finished (1), whether its reward was
// claimed (1), and its progress count.
struct GrowTaskRecord {
#define GROW_TASK_FIELDS(FIELD)                   \
    FIELD(std::int32_t, taskId, wire::Int32)      \
    FIELD(std::int32_t, finishState, wire::Int32) \
    FIELD(std::int32_t, rewardStat, wire::Int32)  \
    FIELD(std::int32_t, finishNum, wire::Int32)
    WIRE_FIELDS(GrowTaskRecord, GROW_TASK_FIELDS)
#undef GROW_TASK_FIELDS
};

// What 20700 says of an open chapter after its flag: two values the client reads past, then the
// chapter's tasks.
struct GrowChapterTasks {
#define GROW_CHAPTER_TASKS_FIELDS(FIELD)       \
    FIELD(std::int32_t, dropped1, wire::Int32) \
    FIELD(std::int32_t, dropped2, wire::Int32) \
    FIELD(std::vector<GrowTaskRecord>, tasks, wire::Int32List<GrowTaskRecord>)
    WIRE_FIELDS(GrowChapterTasks, GROW_CHAPTER_TASKS_FIELDS)
#undef GROW_CHAPTER_TASKS_FIELDS
};

// The open flag and, only while it is not 0, the rest.
struct GrowChapterState {
#define GROW_CHAPTER_STATE_FIELDS(FIELD)   \
    FIELD(std::int32_t, open, wire::Int32) \
    FIELD(GrowChapterTasks, rest, GrowChapterTasks)
    WIRE_FIELDS(GrowChapterState, GROW_CHAPTER_STATE_FIELDS)
#undef GROW_CHAPTER_STATE_FIELDS
};

// The chapter state as a field: a closed chapter ends at its flag.
struct GrowChapterKind : wire::Kind<GrowChapterState, 4> {
    static Value Read(ByteArray& in);
    static void Write(ByteArray& out, const Value& value);
};

// 20700: one chapter of the growth tasks.
struct GrowChapterRecord {
#define GROW_CHAPTER_FIELDS(FIELD)                \
    FIELD(std::int32_t, subtitlesId, wire::Int32) \
    FIELD(GrowChapterState, chapter, GrowChapterKind)
    WIRE_FIELDS(GrowChapterRecord, GROW_CHAPTER_FIELDS)
#undef GROW_CHAPTER_FIELDS
};

// 20701, the claim and its answer: the chapter (0 for a score box), the kind (1 a task's reward,
// -1 a score box) and the task or box row.
struct GrowRewardRecord {
#define GROW_REWARD_FIELDS(FIELD)                 \
    FIELD(std::int32_t, subtitlesId, wire::Int32) \
    FIELD(std::int32_t, type, wire::Int32)        \
    FIELD(std::int32_t, taskId, wire::Int32)
    WIRE_FIELDS(GrowRewardRecord, GROW_REWARD_FIELDS)
#undef GROW_REWARD_FIELDS
};

// 20702: a task was finished.
struct GrowTaskFinishedRecord {
#define GROW_TASK_FINISHED_FIELDS(FIELD) FIELD(std::int32_t, taskId, wire::Int32)
    WIRE_FIELDS(GrowTaskFinishedRecord, GROW_TASK_FINISHED_FIELDS)
#undef GROW_TASK_FINISHED_FIELDS
};

// 20703: one task's state and progress.
struct GrowTaskStateRecord {
#define GROW_TASK_STATE_FIELDS(FIELD)             \
    FIELD(std::int32_t, subtitlesId, wire::Int32) \
    FIELD(std::int32_t, taskId, wire::Int32)      \
    FIELD(std::int32_t, finishState, wire::Int32) \
    FIELD(std::int32_t, rewardState, wire::Int32) \
    FIELD(std::int32_t, finishNum, wire::Int32)
    WIRE_FIELDS(GrowTaskStateRecord, GROW_TASK_STATE_FIELDS)
#undef GROW_TASK_STATE_FIELDS
};

// 20704: the event's score, the score boxes claimed and the seconds left.
struct GrowBoxInfoRecord {
#define GROW_BOX_INFO_FIELDS(FIELD)                                              \
    FIELD(std::int32_t, score, wire::Varint)                                     \
    FIELD(std::vector<std::int32_t>, taskIdList, wire::VarintList<wire::Varint>) \
    FIELD(std::int32_t, leftTime, wire::Varint)
    WIRE_FIELDS(GrowBoxInfoRecord, GROW_BOX_INFO_FIELDS)
#undef GROW_BOX_INFO_FIELDS
};

// The growth tasks' five messages, each read whole before the model hears of it.
class ChengZhangMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void subsTasksInfo(ByteArray& msg);
    static void getTaskReward(ByteArray& msg);
    static void finishTask(ByteArray& msg);
    static void finishTaskOne(ByteArray& msg);
    static void rewardBoxInfo(ByteArray& msg);

    static void OnSubsTasksInfo(const GrowChapterRecord& record);
    static void OnGetTaskReward(const GrowRewardRecord& record);
    static void OnFinishTask(const GrowTaskFinishedRecord& record);
    static void OnFinishTaskOne(const GrowTaskStateRecord& record);
    static void OnRewardBoxInfo(const GrowBoxInfoRecord& record);
};

}  // namespace Message
