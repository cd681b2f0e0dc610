/*
 * Registers itself as a data model and drops whatever is pushed.
 */
#include "login/flow/PushProxy.h"

#include "core/model/DataModelManager.h"

PushProxy::PushProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

void PushProxy::ReceivePushDataFromServer(const std::any&) {}
