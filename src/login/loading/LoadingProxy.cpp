/*
 * Registers the proxy with the data model manager on construction.
 */
#include "login/loading/LoadingProxy.h"

#include "core/model/DataModelManager.h"

LoadingProxy::LoadingProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }
