#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

// The guild task messages on the wire.
namespace Message::gangtask {

// A task type and the guild's completed count of it in the current stage.
struct TaskCountEntry {
#define GANG_TASK_COUNT_FIELDS(FIELD)         \
    FIELD(std::int32_t, taskId, wire::Varint) \
    FIELD(std::int32_t, count, wire::Varint)
    WIRE_FIELDS(TaskCountEntry, GANG_TASK_COUNT_FIELDS)
#undef GANG_TASK_COUNT_FIELDS
};

// 22050: every type's count, then the stage.
struct TaskListRecord {
#define GANG_TASK_LIST_FIELDS(FIELD)                                            \
    FIELD(std::vector<TaskCountEntry>, counts, wire::Int16List<TaskCountEntry>) \
    FIELD(std::int32_t, stage, wire::Varint)
    WIRE_FIELDS(TaskListRecord, GANG_TASK_LIST_FIELDS)
#undef GANG_TASK_LIST_FIELDS
};

// 22052: the take's result, 1 taken.
struct TaskAcceptRecord {
#define GANG_TASK_ACCEPT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(TaskAcceptRecord, GANG_TASK_ACCEPT_FIELDS)
#undef GANG_TASK_ACCEPT_FIELDS
};

// 22055: the member's current task, when taken and given up (epoch seconds), and completed count.
struct MemberTaskRecord {
#define GANG_MEMBER_TASK_FIELDS(FIELD)               \
    FIELD(std::int32_t, curTaskId, wire::Varint)     \
    FIELD(std::int32_t, getTaskTime, wire::Int32)    \
    FIELD(std::int32_t, giveUpTaskTime, wire::Int32) \
    FIELD(std::int32_t, completeCount, wire::Varint)
    WIRE_FIELDS(MemberTaskRecord, GANG_MEMBER_TASK_FIELDS)
#undef GANG_MEMBER_TASK_FIELDS
};

}  // namespace Message::gangtask
