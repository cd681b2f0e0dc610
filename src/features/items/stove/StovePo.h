#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"
#include "core/records/IdValueVO.h"

// One band of role levels of the stove table: its round reward and the price of a material reset.
struct StovePo : TableRecord<StovePo> {
    static constexpr StaticDataMapping Mapping{"Stove"};

#define STOVE_PO_COLUMNS(COLUMN)      \
    COLUMN(std::int32_t, lv)          \
    COLUMN(std::int32_t, maxLv)       \
    COLUMN(std::string, roundAward)   \
    COLUMN(std::int32_t, resetCost)   \
    COLUMN(std::string, needItems)    \
    COLUMN(std::string, awardItems)   \
    COLUMN(std::int32_t, awardExpMin) \
    COLUMN(std::int32_t, awardExpMax) \
    COLUMN(std::int32_t, resetTimes)
    TABLE_COLUMNS(STOVE_PO_COLUMNS)
#undef STOVE_PO_COLUMNS

    // The round reward as item id and count; a text that is no "id|count" leaves both 0 (logged).
    IdValueVO<std::int32_t, std::int32_t> roundAwardList{0, 0};
    void Load() override;
};
