/*
 * Fills callbacks through which the shops and items modules read welfare state, each looking its
 * proxy up at call time, so they can be installed before the proxies exist and give 0 or false
 * while one is absent.
 */
#include "features/welfare/WelfareSeamFills.h"

#include <cstdint>

#include "features/items/model/ItemSeams.h"
#include "features/shops/ShopsSeams.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Facade.h"

void FillCardShopSeams() {
    ShopsSeams& shops = ShopsSeams::Instance();
    shops.isBuyMonthCard = [] {
        const MonthCardProxy* cards = MonthCardProxy::Current();
        return cards ? cards->isBuyMonthCard : std::int32_t{0};
    };
    shops.monthCardCanTakeTime = [] {
        const MonthCardProxy* cards = MonthCardProxy::Current();
        return cards ? cards->monthCardCanTakeTime : std::int32_t{0};
    };
    shops.weekCardCanTakeTime = [] {
        const MonthCardProxy* cards = MonthCardProxy::Current();
        return cards ? cards->weekCardCanTakeTime : std::int32_t{0};
    };
}

// Captures nothing, so no pointer to the find-back tab can outlive that tab inside the stored
// callback.
void FillItemAwardSeam() {
    ItemSeams::Instance().IsHaveItemAward = [](std::int32_t itemId) {
        host::Facade* facade = host::Facade::Current();
        const auto* findBack =
            facade ? facade->RetrieveProxy<WelfareAwardFindTab>(WelfareAwardFindTab::NAME) : nullptr;
        return findBack && findBack->IsHaveItemAward(itemId);
    };
}
