#include "features/temperament/GrowUpProxy.h"

#include "base/singleton/TestReset.h"
#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleNeighbours.h"

namespace {

void resetForTests() { GrowUpProxy::isSystemOpen = nullptr; }

[[maybe_unused]] const bool kResetFiled = TestReset::File(&resetForTests);

}  // namespace

GrowUpProxy::GrowUpProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GrowUpProxy* GrowUpProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<GrowUpProxy>() : nullptr;
}

void GrowUpProxy::CheckNumPoint() {
    if (!isSystemOpen || !isSystemOpen(kSkillSystem)) return;
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) {
        RoleBaseInfoVO& record = role->roleBaseInfo();
        record.lastLevel = record.level;
    }
}

void GrowUpProxy::InstallForRole() {
    RoleNeighbours::Instance().growUpCheck = [] {
        if (GrowUpProxy* growUp = Current()) growUp->CheckNumPoint();
    };
}
