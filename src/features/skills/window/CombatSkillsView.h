#pragma once

#include <array>

#include "host/mvc/ProxyCache.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class SkillProxy;
class SkillSlotsView;
class SkillsAssemblyView;
class SlotsUpgradeView;

// The combat skills page: the slot strip on the left and, switched by two toggles, the skill
// assembly panel or the slot upgrade panel on the right; a red mark on the upgrade toggle while a
// slot can be raised.
class CombatSkillsView : public DeclaredView<CombatSkillsView> {
public:
    bool isShowSkillEquipView = true;
    bool isShowSlotUpgradeView = false;

    host::ToggleGroup* toggleGroup = nullptr;
    host::Toggle* skillEquipToggle = nullptr;
    host::Toggle* slotUpgradeToggle = nullptr;
    host::CanvasGroup* skillEquipView = nullptr;
    host::CanvasGroup* skillUpgradeView = nullptr;
    host::Image* redTipGo = nullptr;
    host::CanvasGroup* left = nullptr;
    host::CanvasGroup* tipBg = nullptr;
    host::Text* tipText = nullptr;

    SkillSlotsView* skillSlotsView = nullptr;
    SkillsAssemblyView* assemblyView = nullptr;
    SlotsUpgradeView* upgradeView = nullptr;

    static auto Widgets() {
        using V = CombatSkillsView;
        return std::array{
            Widget<&V::toggleGroup>("Root/toggleGroup"),
            Widget<&V::skillEquipToggle>("Root/toggleGroup/btnSkillEquip"),
            Widget<&V::slotUpgradeToggle>("Root/toggleGroup/btnSkillUpdate"),
            Widget<&V::redTipGo>("Root/toggleGroup/btnSkillUpdate/RedTip"),
            Widget<&V::left>("Root/left"),
            Widget<&V::skillEquipView>("Root/SkillsAssembly"),
            Widget<&V::skillUpgradeView>("Root/SlotsUpgrade"),
            Widget<&V::tipBg>("Root/TipBG"),
            Widget<&V::tipText>("Root/TipBG/Desc"),
        };
    }

    // Finds the widgets, makes the strip and the two panels and binds the toggles, once.
    void Build();
    void SkillEquipToggleOnValueChanged(bool on);
    void SkillSlotUpgradeToggleOnValueChanged(bool on);
    void OnSlotUpgradeRedTipVisibleChanged(bool visible);
    // Sets both toggles; the handler of each whose state changes runs.
    void SetToggles(bool equipOn, bool upgradeOn);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool built_ = false;
    // The model the frame's red tip reads, kept from enable to disable.
    host::ProxyCache<SkillProxy> skills_;
    int redTipToken_ = 0;
};
