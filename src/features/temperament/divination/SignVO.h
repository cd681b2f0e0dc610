#pragma once

#include <cstdint>

// What the interpretation of the drawn sign offers: the row's `uitype`, and by kind the window a
// link opens (`Type`), the item, price and currency of a buy offer, or the recharge row.
struct SignVO {
    std::int32_t UiType = 0;
    std::int32_t Type = 0;
    std::int32_t ItemId = 0;
    std::int32_t Price = 0;
    std::int32_t PriceUnit = 0;
    std::int32_t RechargeId = 0;
};
