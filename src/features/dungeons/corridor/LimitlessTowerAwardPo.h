#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One corridor stage's rewards: `addAward` lists the item ids ("|"-separated) that passing the
// stage adds, which the reward preview shows; rows without it add nothing.
struct LimitlessTowerAwardPo : TableRecord<LimitlessTowerAwardPo> {
    static constexpr StaticDataMapping Mapping{"LimitlessTowerAward"};

#define LIMITLESS_TOWER_AWARD_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, exp)                    \
    COLUMN(std::string, randomAward)             \
    COLUMN(std::string, addAward)
    TABLE_COLUMNS(LIMITLESS_TOWER_AWARD_PO_COLUMNS)
#undef LIMITLESS_TOWER_AWARD_PO_COLUMNS
};
