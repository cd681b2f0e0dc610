#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The washing panel keeps its state on the item records the server sends, so its model holds
// nothing; it is registered so that the panel's command finds a model under its name, as every
// workshop tab does.
class WashEquipViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "WashEquipViewProxy";

    WashEquipViewProxy();

    void Reset() override {}
};
