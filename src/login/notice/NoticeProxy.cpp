/*
 * Enrols the notice model with the data model manager on construction.
 */
#include "login/notice/NoticeProxy.h"

#include "core/model/DataModelManager.h"

NoticeProxy::NoticeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }
