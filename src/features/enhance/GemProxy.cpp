#include "features/enhance/GemProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

GemProxy::GemProxy() : host::Proxy(NAME) {
    Reset();
    DataModelManager::RegisterDataModel(this);
}

GemProxy* GemProxy::Current() { return host::Registered<GemProxy>(); }

std::vector<const GemVO*> GemProxy::getGemBaseInfo() const {
    std::vector<const GemVO*> list;
    for (const GemVO& gem : gems) list.push_back(&gem);
    return list;
}

const GemVO* GemProxy::getGemVOByType(std::int32_t slot) const {
    if (slot < 1 || slot > kSlots) return nullptr;
    return &gems[static_cast<std::size_t>(slot - 1)];
}

void GemProxy::Reset() {
    for (std::int32_t i = 0; i < kSlots; ++i) gems[static_cast<std::size_t>(i)] = GemVO{i + 1, 0, 0, 0};
}
