#include "features/enhance/AdvancedViewProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"

AdvancedViewProxy::AdvancedViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

AdvancedViewProxy* AdvancedViewProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<AdvancedViewProxy>() : nullptr;
}
