/*
 * Runs a strip of five skill slots: it fills the cells from the skill model, applies the selection
 * rule of whichever side panel is open, and then tells the listeners. Build wires the cells once,
 * and UpdateView redraws them on showing and on data changes. A press goes from the cell's
 * callback to OnSkillSlotViewSelected, which updates the selected state first and raises the
 * static hook after it, so listeners read a settled selection. The data hook is taken in OnEnable
 * and given back in OnDisable.
 */
#include "features/skills/window/SkillSlotsView.h"

#include <string>

#include "base/singleton/TestReset.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeatPo.h"
#include "features/skills/window/CombatSkillsView.h"
#include "features/skills/window/SkillReleaseSettingsView.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillSlotUnitView.h"
#include "features/skills/window/SkillUIPaths.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/UIViewLoader.h"

Multicast<SkillSlotUnitView&> SkillSlotsView::onSkillSlotViewSelected;

namespace {

// The initialiser runs during static initialisation and hands ResetForTests to TestReset; the flag
// itself is not read here.
[[maybe_unused]] const bool kSkillSlotsViewResetFiled = TestReset::File(&SkillSlotsView::ResetForTests);

constexpr const char* kCells[] = {"0skillSolt", "1skillSolt", "2skillSolt", "3skillSolt", "4skillSolt"};
constexpr const char* kExpTip = "玩家通过各类中州历练后，所获得的奖励，主要用以技能升级。";
constexpr const char* kAddExpTip = "50级\n开启灌注历练玩法";

}  // namespace

void SkillSlotsView::Build(CombatSkillsView& tab) {
    if (built_) return;
    built_ = true;
    combatSkillsView = &tab;
    DeclareWidgets();
    host::Handle<SkillSlotsView> self(this);
    for (std::int32_t i = 0; i < kSlots; ++i) {
        host::GameObject& object = DeclareWidget<host::Button>(kCells[i]).GetGameObject();
        auto& cell = object.GetOrAddComponent<SkillSlotUnitView>();
        // Slot ids start at 1: cell 0, "0skillSolt", becomes slot 1 and is stored under key 1, and
        // cell 4 becomes slot 5.
        cell.Build(static_cast<SkillSlotUnitView::Slot>(i + 1));
        // The cell holds a handle rather than a bare this, so a press that arrives after the strip
        // is gone does nothing.
        cell.selected = [self](SkillSlotUnitView& pressed) {
            if (SkillSlotsView* strip = self.Get()) strip->OnSkillSlotViewSelected(pressed);
        };
        skillSlotViews[i + 1] = &cell;
    }
    BindClick(btnShowSkillReleaseSettingsView, self, &SkillSlotsView::BtnShowSkillReleaseSettingsViewOnClick);
    BindClick(btnExpIcon, self, &SkillSlotsView::BtnExpIconOnClick);
    BindClick(btnAddExp, self, &SkillSlotsView::BtnAddExpOnClick);
    BindClick(btnExpBg, self, &SkillSlotsView::BtnExpBgOnClick);
    UpdateView();
}

void SkillSlotsView::UpdateView() {
    // OnEnable can come before Build, when there are no cells or counter to fill.
    if (!built_) return;
    const SkillProxy* skills = SkillProxy::Current();
    if (skills && skills->listSkills) {
        // Slot values go in first, because the cells redraw in the seat loop below. Slot 6 is
        // passed over in both loops, and so is an id without a cell.
        for (const SkillSlotVo& slot : *skills->listSkills) {
            const auto cell = skillSlotViews.find(slot.id);
            if (slot.id != 6 && cell != skillSlotViews.end()) cell->second->skillSlotVo = slot;
        }
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    skillSeatList = SkillProxy::GetSkillSeatByCareer(role ? role->roleBaseInfo().clan : 0);
    // A cell redraws only when the clan's seat list names it; without a role the seats of clan 0
    // are asked for.
    for (const SkillSeatPo* seat : skillSeatList) {
        const auto cell = skillSlotViews.find(seat->seat);
        if (seat->seat == 6 || cell == skillSlotViews.end()) continue;
        cell->second->skillSeatPo = seat;
        cell->second->UpdateView();
    }
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    txtExpNum->text = std::to_string(points ? points->getPoint(ResourcePointType::EXPERIENC) : 0);
}

// Gives the first selected cell in slot order, or null when none is selected, which callers must
// handle.
SkillSlotUnitView* SkillSlotsView::GetSelectedSkillSlotView() const {
    for (const auto& [id, cell] : skillSlotViews) {
        (void)id;
        if (cell->isSelected) return cell;
    }
    return nullptr;
}

void SkillSlotsView::OnSkillSlotViewSelected(SkillSlotUnitView& cell) {
    // With neither panel shown the selected state stays as it is, but the press is still
    // announced.
    if (combatSkillsView && combatSkillsView->isShowSkillEquipView)
        ShowSkillSlotUnitViewSelectedStateWhenShowEquipAssemblyView(cell);
    else if (combatSkillsView && combatSkillsView->isShowSlotUpgradeView)
        ShowSkillSlotUnitViewSelectedStateWhenShowSlotUpgradeView(cell);
    onSkillSlotViewSelected.Raise(cell);
}

void SkillSlotsView::ShowSkillSlotUnitViewSelectedStateWhenShowEquipAssemblyView(SkillSlotUnitView& cell) {
    // Slot 1 holds the base attack, which no skill replaces.
    if (cell.SlotId() == 1) return;
    // Taken before the loop, which changes the state read here. Pressing the selected slot clears
    // it, so this mode can end with no slot selected; pressing another slot moves the selection.
    const bool now = !cell.isSelected;
    for (const auto& [id, other] : skillSlotViews) {
        (void)id;
        other->UpdateSkillSlotViewSelectedState(other == &cell ? now : false);
    }
}

// Unlike the equip mode this does not toggle: pressing the selected slot keeps it selected, and
// slot 1 can be chosen too.
void SkillSlotsView::ShowSkillSlotUnitViewSelectedStateWhenShowSlotUpgradeView(SkillSlotUnitView& cell) {
    for (const auto& [id, other] : skillSlotViews) {
        (void)id;
        other->UpdateSkillSlotViewSelectedState(other == &cell);
    }
}

void SkillSlotsView::SkillViewVoUpdate() {
    UpdateView();
    if (combatSkillsView && combatSkillsView->isShowSkillEquipView) {
        for (const auto& [id, cell] : skillSlotViews) {
            (void)id;
            cell->UpdateSkillSlotViewSelectedState(false);
        }
    }
}

void SkillSlotsView::BtnShowSkillReleaseSettingsViewOnClick() {
    host::GameObject* parent = GetGameObject().Parent();
    // Loaded on the first press and kept; a failed load leaves the pointer null, so the next press
    // tries again.
    if (!skillReleaseSettingsView) {
        skillReleaseSettingsView =
            UIViewLoader::LoadUIView<SkillReleaseSettingsView>(UIType::SkillReleaseSettings, parent);
        if (!skillReleaseSettingsView) return;
        skillReleaseSettingsView->Build();
    }
    host::GameObject& window = skillReleaseSettingsView->GetGameObject();
    // Shown again from hidden: the window reads the stored ticks anew.
    if (window.ActiveSelf()) window.SetActive(false);
    window.SetActive(true);
}

// The tip box belongs to the page that owns the strip, so nothing is shown before Build has stored
// that page.
void SkillSlotsView::ShowTip(const char* text) {
    if (!combatSkillsView || !combatSkillsView->tipBg) return;
    combatSkillsView->tipBg->GetGameObject().SetActive(true);
    combatSkillsView->tipText->text = text;
}

void SkillSlotsView::BtnExpIconOnClick() { ShowTip(kExpTip); }
void SkillSlotsView::BtnAddExpOnClick() { ShowTip(kAddExpTip); }
void SkillSlotsView::BtnExpBgOnClick() { ShowTip(kAddExpTip); }

void SkillSlotsView::StopEffects() {
    for (const auto& [id, cell] : skillSlotViews) {
        (void)id;
        cell->StopEffects();
    }
}

void SkillSlotsView::OnEnable() {
    BaseUIView::OnEnable();
    // Redrawn by hand, because data events raised while the strip was hidden were not heard.
    UpdateView();
    host::Handle<SkillSlotsView> self(this);
    updateToken_ = SkillRootMediator::skillViewVoUpdate.Add([self] {
        if (SkillSlotsView* strip = self.Get()) strip->SkillViewVoUpdate();
    });
}

void SkillSlotsView::OnDisable() {
    SkillRootMediator::skillViewVoUpdate.Remove(updateToken_);
    BaseUIView::OnDisable();
}
