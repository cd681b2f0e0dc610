#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/AdvanvedData.h"
#include "host/mvc/Proxy.h"

// The role's activated advancement stages (entry i is stage i + 1) and the stage requests; the
// activation rule is the advancement window's (AdvancedViewMediator).
class AdvancedViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "AdvancedViewProxy";

    AdvancedViewProxy();

    static AdvancedViewProxy* Current();

    // On the first call only, a new empty list. The 16004 decoder calls it.
    void Init();

    void SendStageActive(std::int32_t stage);
    void SendStageWash(std::int32_t stage);
    void SendStageWashSave(std::int32_t stage);

    std::vector<AdvanvedData> List_Data;
    bool m_BInit = true;

    void Reset() override { List_Data.clear(); }
};
