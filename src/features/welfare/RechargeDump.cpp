/*
 * Writes the state of the purchase models as text: bought keys and last order first, then the
 * new-server events and the cards. It only reads, and without a RechargeProxy one line replaces
 * the whole dump, the later sections included.
 */
#include "features/welfare/RechargeDump.h"

#include <ostream>

#include "features/welfare/RechargeProxy.h"
#include "features/welfare/cards/CardsDump.h"
#include "features/welfare/newarea/NewAreaDump.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"

namespace {

void Orders(std::ostream& out, const RechargeProxy& recharge) {
    out << "recharge bought keys=";
    // Empty before the first key and a comma afterwards, so keys 3 and 5 print as "3,5" and an
    // empty list prints nothing after the equals sign.
    const char* separator = "";
    for (const std::int32_t key : recharge.rechargeList()) {
        out << separator << key;
        separator = ",";
    }
    out << "\n";
    // The row and time come from the model, but the order id is whatever the preferences hold now.
    if (const std::optional<PayInfo>& last = recharge.lastPayInfo())
        out << "recharge last order id=" << last->id
            << " order=" << host::Prefs::GetString(RechargeProxy::kOrderIdKey) << " at=" << last->lastPayTime
            << "\n";
    else
        out << "recharge last order: none\n";
}

}  // namespace

void RechargeDump::Write(std::ostream& out, const host::Facade& facade) {
    const RechargeProxy* recharge = facade.RetrieveProxy<RechargeProxy>();
    if (!recharge) {
        out << "recharge: no model\n";
        return;
    }
    Orders(out, *recharge);
    NewAreaDump::Write(out, facade.RetrieveProxy<NewAreaProxy>());
    CardsDump::Write(out, facade);
}
