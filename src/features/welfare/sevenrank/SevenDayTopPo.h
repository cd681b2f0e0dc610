#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One rank range of one day of the seven-day ranking: the day's ranking type, the places it
// covers, the rewards of each school and the look of its reward button.
struct SevenDayTopPo : TableRecord<SevenDayTopPo> {
    static constexpr StaticDataMapping Mapping{"SevenDayTop"};

#define SEVEN_DAY_TOP_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, day)            \
    COLUMN(std::int32_t, type)           \
    COLUMN(std::string, needRank)        \
    COLUMN(std::string, lingxiaoReward)  \
    COLUMN(std::string, tianxiuReward)   \
    COLUMN(std::string, dingchanReward)  \
    COLUMN(std::string, wulingReward)    \
    COLUMN(std::string, rewardIcon)      \
    COLUMN(std::string, fontPattern)
    TABLE_COLUMNS(SEVEN_DAY_TOP_PO_COLUMNS)
#undef SEVEN_DAY_TOP_PO_COLUMNS
};
