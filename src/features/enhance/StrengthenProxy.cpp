/*
 * Enrols the proxy among the data models as it is constructed.
 */
#include "features/enhance/StrengthenProxy.h"

#include "core/model/DataModelManager.h"

StrengthenProxy::StrengthenProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }
