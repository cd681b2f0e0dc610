/*
 * Keeps the latest treasure box list and answers from it whether a box should show.
 */
#include "features/activity/events/TreasureBoxProxy.h"

#include <utility>

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

TreasureBoxProxy::TreasureBoxProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

TreasureBoxProxy* TreasureBoxProxy::Current() { return host::Registered<TreasureBoxProxy>(); }

// Replaces the whole list, so a box absent from the new one is forgotten.
void TreasureBoxProxy::putData(std::vector<TreasureBoxVO> list) { list_ = std::move(list); }

bool TreasureBoxProxy::checkBoxShow(std::int32_t id) const {
    for (const TreasureBoxVO& box : list_)
        if (box.id == id) return box.finishState == 0;
    // Also the answer for any id after Reset, when the list is empty.
    return true;
}

void TreasureBoxProxy::Reset() { list_.clear(); }
