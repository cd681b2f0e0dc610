/*
 * Declares a view that keeps five slot cells in step with the skill model and reports presses
 * through a static hook shared by its instances. The widget pointers are null until Build has run,
 * so Build must come before anything that uses them. OnEnable and OnDisable hold the data
 * subscription between them.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "features/skills/window/SkillWindowHooks.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class CombatSkillsView;
class SkillReleaseSettingsView;
class SkillSlotUnitView;
struct SkillSeatPo;

// The slot strip of the combat skills page: slots 1 to 5, the skill-experience counter with its
// two tips and the button that opens the automatic release settings. The panels beside it hear
// which slot the player selects.
class SkillSlotsView : public DeclaredView<SkillSlotsView> {
public:
    static constexpr std::int32_t kSlots = 5;

    // The selected cell, whichever panel is shown.
    static Multicast<SkillSlotUnitView&> onSkillSlotViewSelected;

    // Keyed by slot id, 1 to 5, not by the index 0 to 4 that Build counts with. The map does not
    // own the cells, which are components on the widgets' objects.
    std::map<std::int32_t, SkillSlotUnitView*> skillSlotViews;
    // Null until the settings button is first pressed.
    SkillReleaseSettingsView* skillReleaseSettingsView = nullptr;
    CombatSkillsView* combatSkillsView = nullptr;
    // Refilled by UpdateView, which gives the cells the same row pointers.
    std::vector<const SkillSeatPo*> skillSeatList;

    host::Button* btnShowSkillReleaseSettingsView = nullptr;
    host::Text* txtExpNum = nullptr;
    host::Button* btnExpIcon = nullptr;
    host::Button* btnAddExp = nullptr;
    host::Button* btnExpBg = nullptr;

    // The slot buttons are not listed here, because Build declares them in a loop.
    static auto Widgets() {
        using V = SkillSlotsView;
        return std::array{
            Widget<&V::btnShowSkillReleaseSettingsView>("btnSet"),
            Widget<&V::txtExpNum>("totleItem/value"),
            Widget<&V::btnExpIcon>("totleItem/icon"),
            Widget<&V::btnAddExp>("totleItem/btnAdd"),
            Widget<&V::btnExpBg>("totleItem/bg"),
        };
    }

    void Build(CombatSkillsView& tab);
    void UpdateView();
    SkillSlotUnitView* GetSelectedSkillSlotView() const;
    void OnSkillSlotViewSelected(SkillSlotUnitView& cell);
    void ShowSkillSlotUnitViewSelectedStateWhenShowEquipAssemblyView(SkillSlotUnitView& cell);
    void ShowSkillSlotUnitViewSelectedStateWhenShowSlotUpgradeView(SkillSlotUnitView& cell);
    void SkillViewVoUpdate();
    void BtnShowSkillReleaseSettingsViewOnClick();
    void BtnExpIconOnClick();
    void BtnAddExpOnClick();
    void BtnExpBgOnClick();
    void StopEffects();

    // The hook is static and outlives the views, so listeners would otherwise carry over from one
    // test to the next.
    static void ResetForTests() { onSkillSlotViewSelected.Clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTip(const char* text);
    bool built_ = false;
    int updateToken_ = 0;
};
