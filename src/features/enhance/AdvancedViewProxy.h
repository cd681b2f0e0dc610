#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/AdvanvedData.h"
#include "host/mvc/Proxy.h"

// The role's activated advancement stages (entry i is stage i + 1), the activation rule and the
// stage requests.
class AdvancedViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "AdvancedViewProxy";
    static constexpr std::int32_t kSlots = 8;

    AdvancedViewProxy();

    static AdvancedViewProxy* Current();

    // On the first call only, a new empty list. The 16004 decoder calls it.
    void Init();

    // Whether every one of the eight slots wears an item of at least the stage's required level;
    // false for a stage the table lacks.
    static bool CheckAction(std::int32_t stage);
    // The activation rule of the first stage not yet activated (the material does not count).
    static bool ShowRedPoint();

    void SendStageActive(std::int32_t stage);
    void SendStageWash(std::int32_t stage);
    void SendStageWashSave(std::int32_t stage);

    std::vector<AdvanvedData> List_Data;
    bool m_BInit = true;

    void Reset() override { List_Data.clear(); }
};
