#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/facts/SharedFactsSeams.h"
#include "ui/previewbuilders/ModelVariable.h"

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the role screens ask of the subsystems above the role model: the quest model's disguise,
// the feature unlocks, the medicine, advancement and strengthening red points, the item tip and
// the commerce window.
// Each subsystem installs its answer when its classes are registered; one nobody installed
// answers as if there were nothing there: not disguised, every system closed, no red point.
struct RoleScreenSeams : SeamOwner<RoleScreenSeams> {
    Seam<bool()> IsCamouflageState{this, "IsCamouflageState", Provider::Quests};
    Seam<bool()> medicamentIfOpen{this, "medicamentIfOpen", Provider::Medicine};
    Seam<bool()> advancedShowRedPoint{this, "advancedShowRedPoint", Provider::EnhanceScreens};
    Seam<bool()> strengthenShowRedPoint{this, "strengthenShowRedPoint", Provider::EnhanceScreens};
    Seam<void()> propTipHide{this, "propTipHide", Provider::ItemTips};
    // Opens the commerce window ("COMMERCETOTALVIEW_OPEN") at that tab; 4 is its recharge tab.
    Seam<void(std::int32_t tab)> openCommerceWindow{this, "openCommerceWindow", Provider::Shops};
    // The hero's look from its world record (model, weapon, clan, id, dresses); none without a hero.
    Seam<std::optional<ModelVariable>()> heroModel{this, "heroModel", Provider::World};
    // The title name of the hero's world record; empty without a hero.
    Seam<std::string()> heroTitleName{this, "heroTitleName", Provider::World};

    static bool Disguised() { return Instance().IsCamouflageState(); }
    static bool SystemOpen(int systemId) { return SharedFactsSeams::SystemOpen(systemId); }
    static bool MedicamentOpen() {
        return Instance().medicamentIfOpen.Filled() ? Instance().medicamentIfOpen() : SystemOpen(5282);
    }
    static bool AdvancedRedPoint() { return Instance().advancedShowRedPoint(); }
    static bool StrengthenRedPoint() { return Instance().strengthenShowRedPoint(); }
    static void HidePropTip() { Instance().propTipHide(); }
    static std::optional<ModelVariable> HeroModel() { return Instance().heroModel(); }
    static std::string HeroTitleName() { return Instance().heroTitleName(); }
};
