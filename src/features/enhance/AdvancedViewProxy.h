#pragma once

#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/AdvanvedData.h"
#include "host/mvc/Proxy.h"

// The role advancement model, so far only the stages the battle power reads.
class AdvancedViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "AdvancedViewProxy";

    AdvancedViewProxy();

    static AdvancedViewProxy* Current();

    std::vector<AdvanvedData> List_Data;

    void Reset() override { List_Data.clear(); }
};
