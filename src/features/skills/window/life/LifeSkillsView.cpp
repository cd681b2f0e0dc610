/*
 * Runs the life-skill page: a list of kinds, two mode toggles and three panels of which the mode
 * and kind choose one. Build wires the widgets once, and UpdateView groups the table rows by kind
 * and makes a cell for each. Mode toggles and cells both end in OpenPanelFor, the cells directly
 * and the toggles by reporting the selected cell again. The Show methods jump to a given mode or
 * kind by switching the same toggles, so they need the list UpdateView fills to reach a cell.
 */
#include "features/skills/window/life/LifeSkillsView.h"

#include <algorithm>
#include <string>

#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/skills/window/SkillTemplate.h"
#include "features/skills/window/life/LiefSkillGridItemView.h"
#include "features/skills/window/life/LifeSkillFacts.h"
#include "features/skills/window/life/SkillEffectView.h"
#include "features/skills/window/life/SkillUpgradeView.h"
#include "features/skills/window/life/StrengthenBodyView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "ui/view/RowWidget.h"

namespace {

// Registers the reset while static objects are initialized; the constant exists only for that
// effect. The mode flags are static and outlive a page object, so one test's mode would otherwise
// reach the next.
[[maybe_unused]] const bool kLifeSkillsViewResetFiled = TestReset::File(&LifeSkillsView::ResetForTests);

constexpr std::int32_t kMedicineKind = 5;

}  // namespace

void LifeSkillsView::ResetForTests() {
    isShowSkillEffectView = true;
    isShowSkillUpgradeView = false;
}

// An existing layout under the page is reused, and Build returns at once on a view already built,
// so attaching again gives the same view.
LifeSkillsView& LifeSkillsView::Attach(host::GameObject& page) {
    host::GameObject* made = page.FindChild("LifeSkillsPage");
    if (!made) made = &InstantiateSkillTemplate(kTemplate, page);
    LifeSkillsView& view = made->GetOrAddComponent<LifeSkillsView>();
    view.Build();
    return view;
}

void LifeSkillsView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    for (host::Toggle* toggle : {skillEffectToggle, skillUpgradeToggle}) {
        toggle->group = modeGroup;
        modeGroup->Register(*toggle);
    }
    // The starting mode is set silently and before the listeners are added below, so that building
    // the page opens no panel.
    skillEffectToggle->SetIsOnWithoutNotify(true);
    skillUpgradeToggle->SetIsOnWithoutNotify(false);
    skillEffectView = &effectPanel->GetGameObject().GetOrAddComponent<SkillEffectView>();
    skillEffectView->btnSprite = btnSprite;
    skillEffectView->Build();
    skillUpgradeView = &upgradePanel->GetGameObject().GetOrAddComponent<SkillUpgradeView>();
    skillUpgradeView->Build();
    strengthenBodyView = &strengthenPanel->GetGameObject().GetOrAddComponent<StrengthenBodyView>();
    strengthenBodyView->DeclareWidgets();
    SetShown(upgradePanel, false);
    SetShown(strengthenPanel, false);
    host::Handle<LifeSkillsView> self(this);
    skillEffectToggle->onValueChanged.AddListener([self](bool on) {
        if (LifeSkillsView* page = self.Get()) page->SkillEffectToggleOnValueChanged(on);
    });
    skillUpgradeToggle->onValueChanged.AddListener([self](bool on) {
        if (LifeSkillsView* page = self.Get()) page->SkillUpgradeToggleOnValueChanged(on);
    });
}

void LifeSkillsView::OnEnable() {
    BaseUIView::OnEnable();
    // Before Build the toggles are still null. Afterwards the handler of the toggle that is on
    // runs again, which sets this page's mode in the shared flags and refreshes the selected
    // kind's panel.
    if (!built_) return;
    if (skillUpgradeToggle->IsOn()) SkillUpgradeToggleOnValueChanged(true);
    if (skillEffectToggle->IsOn()) SkillEffectToggleOnValueChanged(true);
}

void LifeSkillsView::UpdateView() {
    // Making a cell can select it and open a panel at once, and OpenPanelFor ignores calls until
    // the page is built.
    Build();
    if (content->GetGameObject().ChildCount() > 0) return;
    lifeSkillTypes.clear();
    for (const LifeSkillsPo& row : StaticDataManager::Instance().GetStaticData<LifeSkillsPo>()) {
        // A linear search over a vector keeps the kinds in the order of their first row: rows with
        // tabs 4, 1, 4 give kind 4 with two rows, then kind 1 with one. A map would sort them by
        // number.
        auto kind = std::find_if(lifeSkillTypes.begin(), lifeSkillTypes.end(),
                                 [&row](const auto& entry) { return entry.first == row.tab; });
        if (kind == lifeSkillTypes.end()) {
            lifeSkillTypes.emplace_back(row.tab, std::make_shared<std::vector<LifeSkillsPo>>());
            kind = std::prev(lifeSkillTypes.end());
        }
        kind->second->push_back(row);
    }
    host::GameObject& holder = content->GetGameObject();
    for (const auto& [kind, rows] : lifeSkillTypes) {
        host::GameObject& made = InstantiateSkillTemplate(LiefSkillGridItemView::kTemplate, holder);
        made.SetName(std::to_string(kind));
        auto& cell = made.GetOrAddComponent<LiefSkillGridItemView>();
        liefSkillGridItemViewDic[kind] = &cell;
        cell.UpdateView(*this, kind, rows, *listGroup);
    }
}

std::vector<LiefSkillGridItemView*> LifeSkillsView::Cells() const {
    std::vector<LiefSkillGridItemView*> cells;
    // The order comes from lifeSkillTypes, because the map would give the cells by ascending kind;
    // kinds that have no cell yet are left out.
    for (const auto& entry : lifeSkillTypes) {
        const auto found = liefSkillGridItemViewDic.find(entry.first);
        if (found != liefSkillGridItemViewDic.end() && found->second) cells.push_back(found->second);
    }
    return cells;
}

void LifeSkillsView::SelectFirstOnCell() {
    for (LiefSkillGridItemView* cell : Cells()) {
        if (cell->toggle && cell->toggle->IsOn()) {
            // The toggle is already on and would not report a change, so the handler is called
            // directly. With no cell on, no panel is refreshed.
            cell->OnValueChanged(true);
            return;
        }
    }
}

// Each mode toggle writes only its own flag, so the flags can briefly both be true or both be
// false during a switch. Going from making to upgrading ends on the upgrade panel in either order:
// if this handler runs first, no mode is set until the other one runs; if it runs second, clearing
// this flag lets the upgrade branch through.
void LifeSkillsView::SkillEffectToggleOnValueChanged(bool selected) {
    if (!built_) return;
    isShowSkillEffectView = selected;
    SetShown(selected ? effectPanel : upgradePanel, true);
    SelectFirstOnCell();
}

void LifeSkillsView::SkillUpgradeToggleOnValueChanged(bool selected) {
    if (!built_) return;
    isShowSkillUpgradeView = selected;
    SetShown(selected ? upgradePanel : effectPanel, true);
    SelectFirstOnCell();
}

void LifeSkillsView::SwitchOn(host::Toggle& toggle) {
    // A toggle that changes tells its listeners itself; one already on is told again.
    if (!toggle.IsOn())
        toggle.SetIsOn(true);
    else
        toggle.onValueChanged.Invoke(true);
}

void LifeSkillsView::OpenPanelFor(std::int32_t kind, const std::shared_ptr<std::vector<LifeSkillsPo>>& rows) {
    if (!built_) return;
    // Making is tested first and so wins while both flags are true; with neither set the panels
    // stay as they are. Either branch sets all three panels, leaving just one shown.
    if (isShowSkillEffectView) {
        if (kind == LifeSkillFacts::kStrengthenKind) {
            SetShown(effectPanel, false);
            SetShown(strengthenPanel, true);
            strengthenBodyView->UpdateView(kind);
        } else {
            SetShown(effectPanel, true);
            SetShown(strengthenPanel, false);
            skillEffectView->UpdateView(kind, rows);
        }
        SetShown(upgradePanel, false);
        host::UserLines::Say("skills: the life-skill page shows " + SkillEffectView::TabName(kind) +
                             (kind == LifeSkillFacts::kStrengthenKind ? " (strengthening)" : " (making)"));
    } else if (isShowSkillUpgradeView) {
        SetShown(effectPanel, false);
        SetShown(strengthenPanel, false);
        SetShown(upgradePanel, true);
        skillUpgradeView->UpdateView(kind, rows);
        host::UserLines::Say("skills: the life-skill page shows " + SkillEffectView::TabName(kind) +
                             " (upgrade)");
    }
    // Sent after the panel choice in both modes, whenever the medicine kind is opened.
    if (kind == kMedicineKind) NotifyFacade(NotificationConstant::START_DO_NOVICE, std::int32_t{225});
}

void LifeSkillsView::ShowSkillUpgradeTabView() {
    Build();
    SwitchOn(*skillUpgradeToggle);
}

void LifeSkillsView::ShowLifeSkillTabViewByOutputItem(std::int32_t itemId) {
    Build();
    // The making mode comes first, so that the cell switched on below opens its making panel and
    // not the upgrade one.
    SwitchOn(*skillEffectToggle);
    for (LiefSkillGridItemView* cell : Cells()) {
        if (!cell->outputItems) continue;
        const bool makes = std::any_of(cell->outputItems->begin(), cell->outputItems->end(),
                                       [itemId](const LifeSkillsPo& row) { return row.itemId == itemId; });
        if (!makes) continue;
        // The loop goes on after a match. If two kinds make the item, both are switched on in turn
        // and the later one in the list stays shown; if none does, the current selection remains.
        SwitchOn(*cell->toggle);
    }
}

void LifeSkillsView::ShowStrengthenTabView() {
    Build();
    SwitchOn(*skillEffectToggle);
    // Uses find and not the index operator, which would add an empty entry for a kind the table
    // lacks.
    const auto found = liefSkillGridItemViewDic.find(LifeSkillFacts::kStrengthenKind);
    if (found != liefSkillGridItemViewDic.end() && found->second) {
        SwitchOn(*found->second->toggle);
    }
    // Runs even when the list has no strengthening cell.
    scroll->SetVerticalNormalizedPosition(0);
}
