#pragma once

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

class GrowUpProxy;

// Holds the grow-up check for the facade; the button itself is the HUD's, so it hears nothing.
class GrowUpMediator : public host::TableMediator<GrowUpMediator> {
public:
    static constexpr const char* NAME = "GrowUpMediator";

    GrowUpMediator();
    static host::InterestTable<GrowUpMediator> Interests() { return {}; }

    // The check it fetched when it was made; none without a facade.
    GrowUpProxy* Proxy() const { return proxy_; }

private:
    GrowUpProxy* proxy_ = nullptr;
};
