#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

// The new guard dungeon's state as 20123 tells it: the guarded NPC's blood in percent, the wave, the
// number of waves and the monsters left.
struct DefendDungeonNewData {
#define DEFEND_DUNGEON_NEW_FIELDS(FIELD)        \
    FIELD(std::int32_t, NpcBlood, wire::Varint) \
    FIELD(std::int32_t, wave, wire::Varint)     \
    FIELD(std::int32_t, allWave, wire::Varint)  \
    FIELD(std::int32_t, monsterCount, wire::Varint)
    WIRE_FIELDS(DefendDungeonNewData, DEFEND_DUNGEON_NEW_FIELDS)
#undef DEFEND_DUNGEON_NEW_FIELDS
};
