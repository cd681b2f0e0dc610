#include "features/enhance/workshop/WashEquipViewProxy.h"

#include "core/model/DataModelManager.h"

// Constructing the model is enough to register it; no separate call follows.
WashEquipViewProxy::WashEquipViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }
