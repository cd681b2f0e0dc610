#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// A first-recharge reward: a clan's day 1, 2 or 3 (`Career` the clan, with its showcase), or with
// `Career` 0 a threshold of total paid yuan (`capital`) that everybody can reach.
struct FirstChargeRewardPo : TableRecord<FirstChargeRewardPo> {
    static constexpr StaticDataMapping Mapping{"FirstChargeReward"};

#define FIRST_CHARGE_REWARD_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, capital)              \
    COLUMN(std::int32_t, firstCharge)          \
    COLUMN(std::string, resourceId)            \
    COLUMN(std::string, position)              \
    COLUMN(std::string, scale)                 \
    COLUMN(std::string, reward)                \
    COLUMN(std::int32_t, Career)
    TABLE_COLUMNS(FIRST_CHARGE_REWARD_PO_COLUMNS)
#undef FIRST_CHARGE_REWARD_PO_COLUMNS
};
