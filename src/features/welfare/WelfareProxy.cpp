#include "features/welfare/WelfareProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"

WelfareProxy::WelfareProxy() : host::Proxy(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    DataModelManager::RegisterDataModel(this);
}

WelfareProxy* WelfareProxy::Current() { return host::Registered<WelfareProxy>(); }
