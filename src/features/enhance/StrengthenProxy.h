#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The facade's strengthening proxy beside the slot levels of StrengthenViewProxy. It joins the
// data models so that a logout resets it with the others; it keeps nothing of a login, so its
// reset has nothing to clear.
class StrengthenProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "StrengthenProxy";

    StrengthenProxy();

    void Reset() override {}
};
