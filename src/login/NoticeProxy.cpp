/*
 * Constructing the proxy also registers it as a data model.
 */
#include "login/NoticeProxy.h"

#include "core/model/DataModelManager.h"

NoticeProxy::NoticeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }
