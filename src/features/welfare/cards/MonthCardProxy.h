#pragma once

#include <cstdint>
#include <string>

#include "host/mvc/Proxy.h"

namespace Message {
struct MonthCardStateRecord;
}

// The month card (product 1001) and the week card (1003): whether each runs, its days left and
// the daily rewards waiting, as the server's last 29013 said. The server counts the days; the
// values outlive a return to role selection.
class MonthCardProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "MonthCardProxy";
    static constexpr std::int32_t kMonthCardKey = 1001;
    static constexpr std::int32_t kWeekCardKey = 1003;
    static constexpr std::int32_t kMonthAward = 1;
    static constexpr std::int32_t kWeekAward = 7;

    MonthCardProxy();
    static MonthCardProxy* Current();

    std::int32_t isBuyMonthCard = 0;
    std::int32_t monthCardRemainingDays = 0;
    std::int32_t monthCardCanTakeTime = 0;
    std::int32_t isBuyWeekCard = 0;
    std::int32_t weekCardRemainingDays = 0;
    std::int32_t weekCardCanTakeTime = 0;

    // Asks for the state (29013).
    void getData();
    // One daily reward of the card (1 month, 7 week): refused with a tip when none waits, else
    // 29012 and then 29013.
    void GetAward(std::int32_t type);
    // "MONTHCARD_RED_POINT" and then "MALL_RED_POINT", 1 while either card has a reward waiting.
    void refreshRedPoint();
    // Buys the card of the product key (1001, 1003) through the purchase road, unless a reward of
    // it still waits.
    void BuyCard(std::int32_t keyId);

    // The price (yuan, as the recharge table writes it) of the product of the key; empty
    // without its row.
    static std::string PriceOf(std::int32_t keyId);

    // A card is on sale while it is not bought and has no reward waiting.
    bool MonthCardOnSale() const { return isBuyMonthCard == 0 && monthCardCanTakeTime <= 0; }
    bool WeekCardOnSale() const { return isBuyWeekCard == 0 && weekCardCanTakeTime <= 0; }

    // The decoded 29013 stored; raises "MONTHCARDUPDATEGETSTATE" and refreshes the red points.
    void OnState(const Message::MonthCardStateRecord& record);
};
