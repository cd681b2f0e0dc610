#pragma once

#include <cstdint>
#include <map>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The strengthening model, so far only the strengthen level of each equipment slot.
class StrengthenViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "StrengthenViewProxy";

    StrengthenViewProxy();

    static StrengthenViewProxy* Current();

    // Slot type (1 to 8) to its strengthen level.
    std::map<std::int32_t, std::int32_t> Dic_Slot_LV;

    void Reset() override { Dic_Slot_LV.clear(); }
};
