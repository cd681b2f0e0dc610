#include "features/temperament/GrowUpProxy.h"

#include <cstdint>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFacts.h"
#include "core/model/DataModelManager.h"
#include "features/temperament/GrowUpSeams.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"

GrowUpProxy::GrowUpProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GrowUpProxy* GrowUpProxy::Current() { return host::Registered<GrowUpProxy>(); }

void GrowUpProxy::CheckNumPoint() {
    if (!SharedFacts::SystemOpen(kSkillSystem)) return;
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) {
        RoleBaseInfoVO& record = role->roleBaseInfo();
        record.lastLevel = record.level;
    }
    // The reasons the companion in battle gives: 3 it can level up, 4 foster or break through,
    // 5 devour.
    const GrowUpSeams& companion = GrowUpSeams::Instance();
    std::vector<std::int32_t> reasons;
    if (companion.fightHeroHaveRedPoint()) reasons.push_back(3);
    if (companion.fightHeroCanCulture()) reasons.push_back(4);
    if (companion.fightHeroCanDev()) reasons.push_back(5);
    if (reasons.empty())
        NotifyFacade(NotificationConstant::HIDE_GROW_UP_BTN);
    else
        NotifyFacade(NotificationConstant::SHOW_GROW_UP_BTN, std::move(reasons));
}

void GrowUpProxy::InstallForRole() {
    RoleSeams::Instance().growUpCheck = [] {
        if (GrowUpProxy* growUp = Current()) growUp->CheckNumPoint();
    };
}
