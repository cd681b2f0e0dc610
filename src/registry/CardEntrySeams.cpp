#include "registry/CardEntrySeams.h"

#include <cstdint>

#include "features/shops/ShopsSeams.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "hud/entries/EntrysSeams.h"

void InstallCardEntrySeams() {
    EntrysSeams& hud = EntrysSeams::Instance();
    hud.isShowFirstRecharge = [] {
        FirstRechargeProxy* first = FirstRechargeProxy::Current();
        return first && first->IsShowFirstRecharge();
    };
    hud.monthCardRefreshRedPoint = [] {
        if (MonthCardProxy* cards = MonthCardProxy::Current()) cards->refreshRedPoint();
    };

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
