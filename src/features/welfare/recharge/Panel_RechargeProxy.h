#pragma once

#include <optional>
#include <vector>

#include "core/records/RechargePo.h"
#include "host/mvc/Proxy.h"

// The rows of the recharge table as the recharge page lists them, in table order, taken from the
// static data on first use and kept for the life of the process.
class Panel_RechargeProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "Panel_RechargeProxy";
    Panel_RechargeProxy() : host::Proxy(NAME) {}
    static Panel_RechargeProxy* Current();

    const std::vector<RechargePo>& List_Po();

private:
    std::optional<std::vector<RechargePo>> list_Po;
};
