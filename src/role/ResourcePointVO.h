#pragma once

#include <cstdint>

// The current balances, one field per held currency (the names do not follow the currency
// constants: see ResourcePointProxy for the mapping).
struct AllResourcePointVO {
    std::int32_t Exp = 0;
    std::int32_t SilverCoin = 0;
    std::int32_t GoldCoin = 0;
    std::int32_t GoldBullion = 0;
    std::int32_t Jade = 0;
    std::int32_t Gamgcontribution = 0;
    std::int32_t Militaryexploits = 0;
    std::int32_t Chivalrous = 0;
    std::int32_t Clancontribution = 0;
    std::int32_t Seal = 0;
    std::int32_t Experienc = 0;
    std::int32_t Enegry = 0;
    std::int32_t DoubleExp = 0;
    std::int32_t LimitlessScore = 0;
    std::int32_t Gangfunds = 0;
    std::int32_t DaiZhongTian = 0;
};

// The totals ever gained of the same currencies.
struct AllHisResourcePointVO {
    std::int64_t Exp = 0;
    std::int64_t SilverCoin = 0;
    std::int64_t GoldCoin = 0;
    std::int64_t GoldBullion = 0;
    std::int64_t Jade = 0;
    std::int64_t Gamgcontribution = 0;
    std::int64_t Militaryexploits = 0;
    std::int64_t Chivalrous = 0;
    std::int64_t Clancontribution = 0;
    std::int64_t Seal = 0;
    std::int64_t Experienc = 0;
    std::int64_t Enegry = 0;
    std::int64_t DoubleExp = 0;
    std::int64_t LimitlessScore = 0;
    std::int64_t Gangfunds = 0;
    std::int64_t DaiZhongTian = 0;
};

// One balance as RESOURCEPOINT_UPDATA carries it.
struct ResourcePointVO {
    std::int32_t Id = 0;
    std::int32_t value = 0;
    std::int64_t historicalResourcePoint = 0;
};
