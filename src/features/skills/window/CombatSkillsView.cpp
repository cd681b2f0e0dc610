/*
 * Builds the page once from its declared widgets, then keeps two panels in step with two toggles
 * and the red mark in step with the skill model. Build hands the slot strip to both panels, so all
 * three work on one SkillSlotsView. Each toggle handler sets the visibility of both panels, and
 * SetToggles goes through the toggles so that the same handlers run. Between OnEnable and
 * OnDisable the page listens to the model's red tip callback and also reads the flag every frame.
 */
#include "features/skills/window/CombatSkillsView.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillSlotsView.h"
#include "features/skills/window/SkillsAssemblyView.h"
#include "features/skills/window/SlotsUpgradeView.h"
#include "host/scene/GameObject.h"

namespace {

using N = NotificationConstant;

}  // namespace

void CombatSkillsView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    tipBg->GetGameObject().SetActive(false);
    for (host::Toggle* toggle : {skillEquipToggle, slotUpgradeToggle}) {
        toggle->group = toggleGroup;
        toggleGroup->Register(*toggle);
    }
    // Set without a notification, so the start state (equip on, its panel shown, the upgrade panel
    // hidden) is laid down by hand and no novice step is raised.
    skillEquipToggle->SetIsOnWithoutNotify(true);
    skillEquipView->GetGameObject().SetActive(true);
    skillUpgradeView->GetGameObject().SetActive(false);
    // The strip first: both panels find it as their sibling.
    skillSlotsView = &left->GetGameObject().GetOrAddComponent<SkillSlotsView>();
    skillSlotsView->Build(*this);
    assemblyView = &skillEquipView->GetGameObject().GetOrAddComponent<SkillsAssemblyView>();
    assemblyView->Build(*skillSlotsView);
    upgradeView = &skillUpgradeView->GetGameObject().GetOrAddComponent<SlotsUpgradeView>();
    upgradeView->Build(*skillSlotsView);
    // The listeners capture a handle, not this, and do nothing once it no longer yields the view.
    host::Handle<CombatSkillsView> self(this);
    skillEquipToggle->onValueChanged.AddListener([self](bool on) {
        if (CombatSkillsView* view = self.Get()) view->SkillEquipToggleOnValueChanged(on);
    });
    slotUpgradeToggle->onValueChanged.AddListener([self](bool on) {
        if (CombatSkillsView* view = self.Get()) view->SkillSlotUpgradeToggleOnValueChanged(on);
    });
}

// Each handler sets both panels, so a single call leaves exactly one visible: on shows equip and
// hides upgrade, off does the reverse. The novice step goes out only on switching on.
void CombatSkillsView::SkillEquipToggleOnValueChanged(bool on) {
    if (!built_) return;
    skillEquipView->GetGameObject().SetActive(on);
    skillUpgradeView->GetGameObject().SetActive(!on);
    isShowSkillEquipView = on;
    if (on) NotifyFacade(N::START_DO_NOVICE, std::int32_t{461});
}

void CombatSkillsView::SkillSlotUpgradeToggleOnValueChanged(bool on) {
    if (!built_) return;
    skillEquipView->GetGameObject().SetActive(!on);
    skillUpgradeView->GetGameObject().SetActive(on);
    isShowSlotUpgradeView = on;
    if (on) NotifyFacade(N::START_DO_NOVICE, std::int32_t{12});
}

void CombatSkillsView::SetToggles(bool equipOn, bool upgradeOn) {
    if (!built_) return;
    // As a tap would: each toggle's handler runs when its state changes.
    skillEquipToggle->SetIsOn(equipOn);
    slotUpgradeToggle->SetIsOn(upgradeOn);
}

void CombatSkillsView::OnSlotUpgradeRedTipVisibleChanged(bool visible) {
    // Null until Build has run DeclareWidgets.
    if (redTipGo) redTipGo->GetGameObject().SetActive(visible);
}

void CombatSkillsView::OnEnable() {
    BaseUIView::OnEnable();
    skills_.Reset();
    SkillProxy* skills = skills_.Get();
    if (!skills) return;
    OnSlotUpgradeRedTipVisibleChanged(skills->slotUpgradeRedTipVisible);
    host::Handle<CombatSkillsView> self(this);
    redTipToken_ = skills->onSlotUpgradeRedTipVisibleChanged.Add([self](bool visible) {
        if (CombatSkillsView* view = self.Get()) view->OnSlotUpgradeRedTipVisibleChanged(visible);
    });
}

void CombatSkillsView::Update() {
    BaseUIView::Update();
    if (const SkillProxy* skills = skills_.Get(); skills && redTipGo)
        OnSlotUpgradeRedTipVisibleChanged(skills->slotUpgradeRedTipVisible);
}

void CombatSkillsView::OnDisable() {
    // No slot effect is left running behind a hidden page.
    if (skillSlotsView) skillSlotsView->StopEffects();
    // Asked for afresh; the removal is skipped when there is no current model.
    if (SkillProxy* skills = SkillProxy::Current())
        skills->onSlotUpgradeRedTipVisibleChanged.Remove(redTipToken_);
    skills_.Reset();
    BaseUIView::OnDisable();
}
