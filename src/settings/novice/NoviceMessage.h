#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One group's saved progress: the number of the last step the player finished (0 after a reset,
// 9999 after a skip or cancel).
struct NoviceGroupStep {
#define NOVICE_GROUP_STEP_FIELDS(FIELD)     \
    FIELD(std::int32_t, group, wire::Int32) \
    FIELD(std::int32_t, step, wire::Int32)
    WIRE_FIELDS(NoviceGroupStep, NOVICE_GROUP_STEP_FIELDS)
#undef NOVICE_GROUP_STEP_FIELDS
};

// 20400: the saved progress of every group the server keeps.
struct NoviceProgressRecord {
#define NOVICE_PROGRESS_FIELDS(FIELD) \
    FIELD(std::vector<NoviceGroupStep>, groups, wire::Int32List<NoviceGroupStep>)
    WIRE_FIELDS(NoviceProgressRecord, NOVICE_PROGRESS_FIELDS)
#undef NOVICE_PROGRESS_FIELDS
};

// 20401 request: a finished step (9999 when skipped or cancelled, 0 on a reset), the row's
// tracking-point id and whether the player skipped it.
struct NoviceStepRequest {
#define NOVICE_STEP_REQUEST_FIELDS(FIELD)   \
    FIELD(std::int32_t, group, wire::Int32) \
    FIELD(std::int32_t, step, wire::Int32)  \
    FIELD(std::int32_t, id, wire::Int32)    \
    FIELD(std::int32_t, jumpOver, wire::Int32)
    WIRE_FIELDS(NoviceStepRequest, NOVICE_STEP_REQUEST_FIELDS)
#undef NOVICE_STEP_REQUEST_FIELDS
};

// The decoder of the guide's saved progress.
class NoviceMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    // 20400: read into a map (a repeated group keeps its last value) and handed to the facade's
    // guide model.
    static void GetCurNoviceStep(ByteArray& msg);
    static std::map<std::int32_t, std::int32_t> StepsOf(const NoviceProgressRecord& record);
};

}  // namespace Message
