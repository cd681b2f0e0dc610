#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "core/records/ItemVO.h"
#include "features/shops/StallVO.h"

// The market's records besides the booth and its goods, each as the server sends it.

// One page of booths: how many match in all, this page's number (from 1), and its booths.
struct StallSearchVO {
    std::int32_t totalNum = 0;
    std::int32_t page = 0;
    std::int32_t size = 0;
    std::vector<StallVO> boothList;
};

// A followed booth: its owner and name.
struct ConcernBoothVO {
#define CONCERN_BOOTH_FIELDS(FIELD)          \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(ConcernBoothVO, CONCERN_BOOTH_FIELDS)
#undef CONCERN_BOOTH_FIELDS
};

// Another seller's listing of the item the player is about to put on sale.
struct ShelvesPrePropVO {
#define SHELVES_PRE_PROP_FIELDS(FIELD)             \
    FIELD(std::int32_t, priceItemId, wire::Varint) \
    FIELD(std::int32_t, price, wire::Varint)       \
    FIELD(std::int32_t, num, wire::Varint)         \
    FIELD(ItemVOPtr, itemVo, wire::StallItemRecord)
    WIRE_FIELDS(ShelvesPrePropVO, SHELVES_PRE_PROP_FIELDS)
#undef SHELVES_PRE_PROP_FIELDS
};

// The recommended price of an item in one currency.
struct PaymentCurrencyVO {
#define PAYMENT_CURRENCY_FIELDS(FIELD)             \
    FIELD(std::int32_t, priceItemId, wire::Varint) \
    FIELD(std::int32_t, price, wire::Varint)
    WIRE_FIELDS(PaymentCurrencyVO, PAYMENT_CURRENCY_FIELDS)
#undef PAYMENT_CURRENCY_FIELDS
};

// One sale of the player's goods: what, how many, at what price, to whom, when it was bought and
// when its income is credited, and the sold item's refine level (for its name).
struct StallProfitVO {
#define STALL_PROFIT_FIELDS(FIELD)                 \
    FIELD(std::int32_t, itemId, wire::Varint)      \
    FIELD(std::int32_t, quantity, wire::Varint)    \
    FIELD(std::int32_t, priceItemId, wire::Varint) \
    FIELD(std::int32_t, price, wire::Varint)       \
    FIELD(std::int64_t, tradeRoleId, wire::Int64)  \
    FIELD(std::string, tradeRoleName, wire::Text)  \
    FIELD(std::int32_t, incomeSec, wire::Varint)   \
    FIELD(std::int32_t, buySec, wire::Int32)       \
    FIELD(std::int32_t, refineLv, wire::Varint)
    WIRE_FIELDS(StallProfitVO, STALL_PROFIT_FIELDS)
#undef STALL_PROFIT_FIELDS
};
