#include "features/temperament/GrowUpProxy.h"

#include "core/facts/SharedFacts.h"
#include "core/model/DataModelManager.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleNeighbours.h"

GrowUpProxy::GrowUpProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GrowUpProxy* GrowUpProxy::Current() { return host::Registered<GrowUpProxy>(); }

void GrowUpProxy::CheckNumPoint() {
    if (!SharedFacts::SystemOpen(kSkillSystem)) return;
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
