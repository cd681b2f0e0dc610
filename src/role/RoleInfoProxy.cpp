#include "role/RoleInfoProxy.h"

#include "core/model/DataModelManager.h"

RoleInfoProxy::RoleInfoProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

RoleBaseInfoVO& RoleInfoProxy::roleBaseInfo() {
    if (!_RoleBaseInfoVO) _RoleBaseInfoVO = std::make_unique<RoleBaseInfoVO>();
    return *_RoleBaseInfoVO;
}

void RoleInfoProxy::Reset() { _RoleBaseInfoVO.reset(); }
