#include "features/enhance/StrengthenViewProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"

StrengthenViewProxy::StrengthenViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

StrengthenViewProxy* StrengthenViewProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<StrengthenViewProxy>() : nullptr;
}
