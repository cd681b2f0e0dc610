#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

namespace profit {
// An activity and the guild's progress in it (22060).
struct ProgressEntry {
#define PROFIT_PROGRESS_FIELDS(FIELD)             \
    FIELD(std::int32_t, activityId, wire::Varint) \
    FIELD(std::int32_t, progress, wire::Varint)
    WIRE_FIELDS(ProgressEntry, PROFIT_PROGRESS_FIELDS)
#undef PROFIT_PROGRESS_FIELDS
};
struct ProgressRecord {
#define PROFIT_FIELDS(FIELD) FIELD(std::vector<ProgressEntry>, pairs, wire::Int16List<ProgressEntry>)
    WIRE_FIELDS(ProgressRecord, PROFIT_FIELDS)
#undef PROFIT_FIELDS
};
}  // namespace profit

// The guild dividends' message: the guild's progress per activity.
class GangProfitMessage {
public:
    static void RegisterDecoders(CommandManager& table);
    static void LoadPlayerEquipInfo(ByteArray& msg);  // 22060
};

}  // namespace Message
