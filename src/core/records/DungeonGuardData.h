#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

// The guard dungeon's state as 20121 tells it: the guarded NPC's blood in percent, the wave, the
// number of waves, the monsters left and the seconds to the next wave.
struct DungeonGuardData {
#define DUNGEON_GUARD_FIELDS(FIELD)                 \
    FIELD(std::int32_t, NpcBlood, wire::Varint)     \
    FIELD(std::int32_t, wave, wire::Varint)         \
    FIELD(std::int32_t, groups, wire::Varint)       \
    FIELD(std::int32_t, monsterCount, wire::Varint) \
    FIELD(std::int32_t, nextTime, wire::Varint)
    WIRE_FIELDS(DungeonGuardData, DUNGEON_GUARD_FIELDS)
#undef DUNGEON_GUARD_FIELDS
};
