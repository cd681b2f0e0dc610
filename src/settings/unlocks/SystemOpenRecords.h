#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

namespace Message {

// 20500 (every system open for the role) and 20502 (the systems the server closed): a count and
// the system ids.
struct SystemIdListRecord {
#define SYSTEM_ID_LIST_FIELDS(FIELD) FIELD(std::vector<std::int32_t>, ids, wire::Int32List<wire::Int32>)
    WIRE_FIELDS(SystemIdListRecord, SYSTEM_ID_LIST_FIELDS)
#undef SYSTEM_ID_LIST_FIELDS
};

// 20501 from the server: one system and whether it opened now (1).
struct SystemOpenRecord {
#define SYSTEM_OPEN_FIELDS(FIELD)              \
    FIELD(std::int32_t, systemId, wire::Int32) \
    FIELD(std::int32_t, isOpen, wire::Int32)
    WIRE_FIELDS(SystemOpenRecord, SYSTEM_OPEN_FIELDS)
#undef SYSTEM_OPEN_FIELDS
};

// 20501 to the server: open this system for the role. 17202 to the server: take this level
// reward. One int32 each.
struct SystemIdRecord {
#define SYSTEM_ID_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Int32)
    WIRE_FIELDS(SystemIdRecord, SYSTEM_ID_FIELDS)
#undef SYSTEM_ID_FIELDS
};

// 17202 from the server: the taken level-reward ids joined by ','.
struct LevelRewardsRecord {
#define LEVEL_REWARDS_FIELDS(FIELD) FIELD(std::string, taken, wire::Text)
    WIRE_FIELDS(LevelRewardsRecord, LEVEL_REWARDS_FIELDS)
#undef LEVEL_REWARDS_FIELDS
};

}  // namespace Message
