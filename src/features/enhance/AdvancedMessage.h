#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// Requests 16001 to 16003: the stage to activate, wash or keep the wash of.
struct StageRequest {
#define STAGE_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, stage, wire::Byte)
    WIRE_FIELDS(StageRequest, STAGE_REQUEST_FIELDS)
#undef STAGE_REQUEST_FIELDS
};

// One stage of 16004: its washes, its attribute rows and the rolled set not kept yet, each a
// comma-separated list of RoleStepAtb ids.
struct StageInfoEntry {
#define STAGE_INFO_ENTRY_FIELDS(FIELD)         \
    FIELD(std::int32_t, stage, wire::Byte)     \
    FIELD(std::int32_t, washes, wire::Varint)  \
    FIELD(std::string, current, wire::Text)    \
    FIELD(std::string, rolled, wire::Text)
    WIRE_FIELDS(StageInfoEntry, STAGE_INFO_ENTRY_FIELDS)
#undef STAGE_INFO_ENTRY_FIELDS
};

// 16004: the stages that changed, in ascending order (all activated ones after the role login).
struct StageInfoRecord {
#define STAGE_INFO_FIELDS(FIELD) FIELD(std::vector<StageInfoEntry>, stages, wire::Int16List<StageInfoEntry>)
    WIRE_FIELDS(StageInfoRecord, STAGE_INFO_FIELDS)
#undef STAGE_INFO_FIELDS
};

// The stage message's decoder. A record replaces its stage or, for the stage after the last
// known, appends it; a stage 0, or one further on, has no place, so such a message is malformed
// (thrown for the dispatch loop to log) and changes nothing.
class AdvancedMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void OnStageInfo(ByteArray& msg);
    static void Apply(const StageInfoRecord& record);
};

}  // namespace Message
