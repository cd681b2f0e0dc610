/*
 * Loads the recharge table lazily and hands out a reference to the one stored copy, so callers may
 * keep pointers to its rows while the proxy lives.
 */
#include "features/welfare/recharge/Panel_RechargeProxy.h"

#include <exception>

#include "core/data/StaticDataManager.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"

Panel_RechargeProxy* Panel_RechargeProxy::Current() { return host::Registered<Panel_RechargeProxy>(); }

const std::vector<RechargePo>& Panel_RechargeProxy::List_Po() {
    if (!list_Po) {
        try {
            list_Po = StaticDataManager::Instance().GetStaticData<RechargePo>();
        } catch (const std::exception& error) {
            host::Log::Error(std::string("Panel_RechargeProxy: the recharge table cannot be read: ") +
                             error.what());
            // Storing an empty list makes the failure final: later calls return it without reading
            // or logging again.
            return list_Po.emplace();
        }
    }
    return *list_Po;
}
