/*
 * Ties the joystick model's registration with DataModelManager to the object's own lifetime, and
 * resets its fields to the values they are constructed with, so a reset model behaves like a new
 * one.
 */
#include "combat/control/RoleControlProxy.h"

#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

RoleControlProxy::RoleControlProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RoleControlProxy::~RoleControlProxy() { DataModelManager::UnregisterDataModel(this); }

RoleControlProxy* RoleControlProxy::Current() { return host::Registered<RoleControlProxy>(); }

void RoleControlProxy::Reset() {
    isJoyStick = false;
    _jumpTime = 0;
    _lastPositionTime = 0;
    touchDegree = 0;
    moveVec = glm::vec3(0, 0, 0);
}
