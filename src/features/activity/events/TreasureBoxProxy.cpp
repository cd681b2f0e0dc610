#include "features/activity/events/TreasureBoxProxy.h"

#include <utility>

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"

TreasureBoxProxy::TreasureBoxProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

TreasureBoxProxy* TreasureBoxProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<TreasureBoxProxy>() : nullptr;
}

void TreasureBoxProxy::putData(std::vector<TreasureBoxVO> list) { list_ = std::move(list); }

bool TreasureBoxProxy::checkBoxShow(std::int32_t id) const {
    for (const TreasureBoxVO& box : list_)
        if (box.id == id) return box.finishState == 0;
    return true;
}

void TreasureBoxProxy::Reset() { list_.clear(); }
