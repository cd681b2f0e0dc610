#include "features/enhance/AdvancedViewProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

AdvancedViewProxy::AdvancedViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

AdvancedViewProxy* AdvancedViewProxy::Current() { return host::Registered<AdvancedViewProxy>(); }
