#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A rumour-talk NPC: the monster row whose model the portrait shows, and its placement there
// (three numbers separated by "," each).
struct HearsayNpcPo : TableRecord<HearsayNpcPo> {
    static constexpr StaticDataMapping Mapping{"HearsayNpc"};

#define HEARSAY_NPC_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, npcid)        \
    COLUMN(std::int32_t, disposition)  \
    COLUMN(std::int32_t, probability)  \
    COLUMN(std::string, position)      \
    COLUMN(std::string, rotation)      \
    COLUMN(std::string, scale)         \
    COLUMN(std::string, hearsayID)
    TABLE_COLUMNS(HEARSAY_NPC_PO_COLUMNS)
#undef HEARSAY_NPC_PO_COLUMNS
};
