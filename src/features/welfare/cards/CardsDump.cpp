/*
 * Prints the card and first-recharge models as plain text, reading them through the facade it is
 * given. A model that is not registered gets a line saying so instead of its values.
 */
#include "features/welfare/cards/CardsDump.h"

#include <ostream>

#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "host/mvc/Facade.h"

void CardsDump::Write(std::ostream& out, const host::Facade& facade) {
    if (const auto* cards = facade.RetrieveProxy<MonthCardProxy>())
        out << "cards month bought=" << cards->isBuyMonthCard << " days=" << cards->monthCardRemainingDays
            << " takes=" << cards->monthCardCanTakeTime << " week bought=" << cards->isBuyWeekCard
            << " days=" << cards->weekCardRemainingDays << " takes=" << cards->weekCardCanTakeTime << "\n";
    else
        out << "cards: no model\n";
    // The pointer is not const because getUIType, IsShowFirstRecharge and rechargeList can build
    // the reward list on first use, so even a dump may fill it.
    FirstRechargeProxy* first = facade.RetrieveProxy<FirstRechargeProxy>();
    if (!first) {
        out << "first recharge: no model\n";
        return;
    }
    out << "first recharge paid=" << first->payAddMoney << " page=" << first->getUIType()
        << " entry=" << (first->IsShowFirstRecharge() ? 1 : 0) << "\n";
    for (const firstRechargeVO& vo : first->rechargeList())
        out << "first recharge reward " << vo.id << " day=" << vo.firstCharge << " clan=" << vo.career
            << " state=" << vo.sec << "\n";
}
