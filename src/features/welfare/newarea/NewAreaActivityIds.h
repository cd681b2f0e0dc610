#pragma once

#include <cstdint>

// The kinds of the new-server events: the `activityId` of an event tab's row and the `ActivityId`
// of the server's record. 6 and 11 are not used.
enum class NewAreaActivityIds : std::int32_t {
    None = 0,
    AccumulativeRecharge = 1,
    DailyCumulativeRecharge = 2,
    SingleOrderRecharge = 3,
    DailyRecharge = 4,
    TotalRechargeGold = 5,
    DailyFund = 7,
    LoginFund = 8,
    ConsumeFund = 9,
    FunctionalReward = 10,
    LuckDraw = 12,
};

constexpr std::int32_t ToInt(NewAreaActivityIds kind) { return static_cast<std::int32_t>(kind); }
