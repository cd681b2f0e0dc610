#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "ui/previewbuilders/ModelVariable.h"

namespace host {
class GameObject;
}

// What the role screens ask of the subsystems above the role model: the quest model's disguise,
// the feature unlocks, the medicine, advancement and strengthening red points and the item tip.
// Each subsystem installs its answer when its classes are registered; one nobody installed
// answers as if there were nothing there: not disguised, every system closed, no red point.
struct RoleScreenNeighbours {
    static inline std::function<bool()> IsCamouflageState;
    static inline std::function<bool(int systemId)> isSystemOpen;
    static inline std::function<bool()> medicamentIfOpen;
    static inline std::function<bool()> advancedShowRedPoint;
    static inline std::function<bool()> strengthenShowRedPoint;
    static inline std::function<void()> propTipHide;
    // The hero's look from its world record (model, weapon, clan, id, dresses); none without a hero.
    static inline std::function<std::optional<ModelVariable>()> heroModel;
    // The title name of the hero's world record; empty without a hero.
    static inline std::function<std::string()> heroTitleName;
    // Hands the server-level table ("days", "lv", "addRate") to the experience information view.
    static inline std::function<void(host::GameObject& expSysInfo, const std::any& table)> expSysSetDatas;

    static bool Disguised() { return IsCamouflageState && IsCamouflageState(); }
    static bool SystemOpen(int systemId) { return isSystemOpen && isSystemOpen(systemId); }
    static bool MedicamentOpen() { return medicamentIfOpen ? medicamentIfOpen() : SystemOpen(5282); }
    static bool AdvancedRedPoint() { return advancedShowRedPoint && advancedShowRedPoint(); }
    static bool StrengthenRedPoint() { return strengthenShowRedPoint && strengthenShowRedPoint(); }
    static void HidePropTip() {
        if (propTipHide) propTipHide();
    }
    static std::optional<ModelVariable> HeroModel() { return heroModel ? heroModel() : std::nullopt; }
    static std::string HeroTitleName() { return heroTitleName ? heroTitleName() : std::string(); }
    static void ResetForTests() {
        IsCamouflageState = {};
        isSystemOpen = {};
        medicamentIfOpen = {};
        advancedShowRedPoint = {};
        strengthenShowRedPoint = {};
        propTipHide = {};
        heroModel = {};
        heroTitleName = {};
        expSysSetDatas = {};
    }
};
