/*
 * Prints the unlock state as four labelled lines, read from the registered SystemOpenProxy, or one
 * fixed line when the facade or the proxy is absent.
 */
#include "settings/unlocks/UnlockDump.h"

#include <deque>

#include "host/mvc/Facade.h"
#include "settings/unlocks/SystemOpenProxy.h"

namespace {

const char* StateName(LvRewardState state) {
    switch (state) {
        case LvRewardState::UN_TAKE:
            return "UN_TAKE";
        case LvRewardState::IN_TAKE:
            return "IN_TAKE";
        case LvRewardState::ALL_TAKE:
            return "ALL_TAKE";
    }
    // Reached only by a value outside the three enumerators, which a cast integer could hold.
    return "?";
}

}  // namespace

void UnlockDump::Write(std::ostream& out, host::Facade* facade) {
    SystemOpenProxy* proxy = facade ? facade->RetrieveProxy<SystemOpenProxy>() : nullptr;
    if (!proxy) {
        out << "unlocks: no unlock model\n";
        return;
    }
    out << "unlocks open:";
    // The map also keeps ids last reported as not open, and an id in it may be closed by the
    // server as well, so each goes through isSystemOpen.
    for (const auto& [id, open] : proxy->SystemOpenFromServer())
        if (proxy->isSystemOpen(id)) out << ' ' << id;
    out << "\nunlocks closed:";
    // The closed list is optional; an unset one prints the same as an empty one.
    if (const auto& closed = proxy->getListServerCloseSystem())
        for (const std::int32_t id : *closed) out << ' ' << id;
    out << "\nunlocks pop-up queue:";
    for (const WaitToShowSystem& entry : proxy->queWaitToShowSystem()) out << ' ' << entry.Key;
    out << "\nlevel rewards: " << StateName(proxy->lvRewardState) << " taken \"" << proxy->History()
        << "\" untaken:";
    for (const GameSystemVO& vo : proxy->getUnTakenGameSystem()) out << ' ' << vo.id;
    out << "\n";
}
