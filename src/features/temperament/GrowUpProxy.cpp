/*
 * Decides whether the grow-up button has a reason to show, and sends the result to the HUD. The
 * role model starts a check through the hook set by InstallForRole; CheckNumPoint then gathers
 * five yes-or-no answers into `list` and sends a show or hide notification. The skill answer is
 * worked out here and also fills `lvDic` and `levelIdList`; the other four come from the role
 * proxy and the companion seams.
 */
#include "features/temperament/GrowUpProxy.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewLvConfigPo.h"
#include "features/temperament/GrowUpSeams.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"

GrowUpProxy::GrowUpProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GrowUpProxy* GrowUpProxy::Current() { return host::Registered<GrowUpProxy>(); }

void GrowUpProxy::Reset() {
    lvDic.clear();
    levelIdList.clear();
}

void GrowUpProxy::CheckNumPoint() {
    list.clear();
    // All five are asked every time, in code order.
    const bool skill = CheckSkillRedPint();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const bool gem = role && role->CheckGemRedPoint();
    const GrowUpSeams& companion = GrowUpSeams::Instance();
    const bool level = companion.fightHeroHaveRedPoint();
    const bool culture = companion.fightHeroCanCulture();
    const bool devour = companion.fightHeroCanDev();
    const bool answers[] = {skill, gem, level, culture, devour};
    // A code is the answer's position plus one: if only `skill` and `culture` are true, `list`
    // becomes 1, 4 and the line reads "grow-up: reasons 1,4".
    for (std::int32_t code = 1; code <= 5; ++code)
        if (answers[code - 1]) list.push_back(code);
    // This comparison governs the log line alone; the notification below goes out on each check,
    // changed or not.
    if (list != said_) {
        said_ = list;
        std::string text;
        for (std::int32_t code : list) text += (text.empty() ? "" : ",") + std::to_string(code);
        host::UserLines::Say(list.empty() ? std::string("grow-up: hidden") : "grow-up: reasons " + text);
    }
    // The HUD keeps what it shows; the body is the list of this check.
    if (list.empty())
        NotifyFacade(NotificationConstant::HIDE_GROW_UP_BTN);
    else
        NotifyFacade(NotificationConstant::SHOW_GROW_UP_BTN, list);
}

// True when the slots with a cost row can all be paid for and at least one is below the role's
// level. Both containers are emptied first, so a return before the loop leaves them empty, while
// one from inside it leaves the slots that had passed so far.
bool GrowUpProxy::CheckSkillRedPint() {
    lvDic.clear();
    levelIdList.clear();
    if (!SharedFactsSeams::SystemOpen(kSkillSystem)) return false;
    const GrowUpSeams& skills = GrowUpSeams::Instance();
    if (!skills.isSlotCanUpgrade()) return false;
    std::optional<std::vector<GrowUpSeams::SkillSlot>> slots = skills.skillSlots();
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    const std::int32_t experience = points ? points->getPoint(kExperience) : 0;
    const std::int32_t copper = points ? points->getPoint(kCopper) : 0;
    if (!slots) return false;
    // Lowest level first, so `levelIdList` comes out ascending; slots of equal level keep the
    // skill model's order.
    std::stable_sort(
        slots->begin(), slots->end(),
        [](const GrowUpSeams::SkillSlot& a, const GrowUpSeams::SkillSlot& b) { return a.lv < b.lv; });
    // One slot whose next level cannot be paid makes the whole reason false.
    for (const GrowUpSeams::SkillSlot& slot : *slots) {
        for (const NewLvConfigPo& row : StaticDataManager::Instance().GetStaticData<NewLvConfigPo>()) {
            if (row.id != slot.lv) continue;
            // Each slot is measured against the whole balance, and costs are not added up: with
            // 600 copper, two slots at 500 each both pass.
            if (copper < row.skillUpCostSilver) return false;
            if (experience < row.skillUpCostExperience) return false;
            lvDic[slot.id] =
                std::to_string(row.skillUpCostSilver) + "|" + std::to_string(row.skillUpCostExperience);
            levelIdList.push_back(slot.lv);
        }
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (role) {
        RoleBaseInfoVO& record = role->roleBaseInfo();
        // Reached only when no slot failed on cost; the earlier returns leave `lastLevel` as it
        // was.
        record.lastLevel = record.level;
    }
    if (levelIdList.empty()) return false;
    const std::int32_t roleLevel = role ? role->roleBaseInfo().level : 0;
    // The test is strict: at role level 30, slots at 28 and 30 give true, while slots all at 30
    // give false.
    return std::any_of(levelIdList.begin(), levelIdList.end(),
                       [roleLevel](std::int32_t lv) { return lv < roleLevel; });
}

void GrowUpProxy::InstallForRole() {
    // The hook looks the proxy up when it runs and captures nothing, so it can be installed before
    // the proxy exists and does nothing while there is none.
    RoleSeams::Instance().growUpCheck = [] {
        if (GrowUpProxy* growUp = Current()) growUp->CheckNumPoint();
    };
}
