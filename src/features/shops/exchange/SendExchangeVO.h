#pragma once

#include <cstdint>

// One exchange to ask the server for: the exchange type (1 silver ingots into copper, 2 gold
// ingots into copper, 3 gold ingots into silver ingots) and how many of the paid currency.
struct SendExchangeVO {
    std::int32_t CurrencyType = 0;
    std::int32_t CurrencyCount = 0;
};
