#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

// A dungeon's result as 20101 tells it, handed to the result screens and to the failure advice:
// the dungeon, 1 for a win and 0 for a loss, the awards ("id|count" entries joined by ",") and
// the time.
struct DungeonAccountData {
#define DUNGEON_ACCOUNT_FIELDS(FIELD)            \
    FIELD(std::int32_t, raidTemId, wire::Varint) \
    FIELD(std::int32_t, win, wire::Varint)       \
    FIELD(std::string, award, wire::Text)        \
    FIELD(std::int32_t, time, wire::Varint)
    WIRE_FIELDS(DungeonAccountData, DUNGEON_ACCOUNT_FIELDS)
#undef DUNGEON_ACCOUNT_FIELDS
};
