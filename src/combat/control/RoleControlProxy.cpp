#include "combat/control/RoleControlProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"

RoleControlProxy::RoleControlProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RoleControlProxy::~RoleControlProxy() { DataModelManager::UnregisterDataModel(this); }

RoleControlProxy* RoleControlProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<RoleControlProxy>() : nullptr;
}

void RoleControlProxy::Reset() {
    isJoyStick = false;
    _jumpTime = 0;
    _lastPositionTime = 0;
    touchDegree = 0;
    moveVec = glm::vec3(0, 0, 0);
}
