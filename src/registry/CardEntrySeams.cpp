/*
 * Gives the HUD two functions that look up the card models on each call; without a model, the
 * first-recharge entry is reported as hidden and the dot refresh does nothing.
 */
#include "registry/CardEntrySeams.h"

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
}
