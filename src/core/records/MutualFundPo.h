#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// The two bought welfare offers in one table: rows of Typa 1 are the level fund's boxes (Condition
// the level that opens a box), rows of Typa 2 the treasure bowl's days (Condition the day number).
struct MutualFundPo : TableRecord<MutualFundPo> {
    static constexpr StaticDataMapping Mapping{"MutualFund"};

    static constexpr std::int32_t kLevelFund = 1;
    static constexpr std::int32_t kLoginReward = 2;

#define MUTUAL_FUND_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, Typa)         \
    COLUMN(std::int32_t, Condition)    \
    COLUMN(std::string, Cinfo)         \
    COLUMN(std::string, icon)          \
    COLUMN(std::string, ItemID)        \
    COLUMN(std::string, ItemDrop)
    TABLE_COLUMNS(MUTUAL_FUND_PO_COLUMNS)
#undef MUTUAL_FUND_PO_COLUMNS
};
