#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// One entry of a recruit pool: the pool's recruit type (1 common, 2 super), its draw group and the
// item it shows. The chances and amounts are the server's; the client only previews the pools.
struct HeroChouPo : TableRecord<HeroChouPo> {
    static constexpr StaticDataMapping Mapping{"HeroChou"};

#define HERO_CHOU_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, Id)          \
    COLUMN(std::int32_t, Classify)    \
    COLUMN(std::int32_t, Group)       \
    COLUMN(std::int32_t, Groupchance) \
    COLUMN(std::int32_t, Item)        \
    COLUMN(std::int32_t, Min)         \
    COLUMN(std::int32_t, Max)         \
    COLUMN(std::int32_t, ItemChance)
    TABLE_COLUMNS(HERO_CHOU_PO_COLUMNS)
#undef HERO_CHOU_PO_COLUMNS
};
