#include "features/enhance/StrengthenViewProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

StrengthenViewProxy::StrengthenViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

StrengthenViewProxy* StrengthenViewProxy::Current() { return host::Registered<StrengthenViewProxy>(); }
