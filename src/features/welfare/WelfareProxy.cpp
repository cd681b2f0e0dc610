#include "features/welfare/WelfareProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"

WelfareProxy::WelfareProxy() : host::Proxy(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    DataModelManager::RegisterDataModel(this);
}

WelfareProxy* WelfareProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<WelfareProxy>() : nullptr;
}
