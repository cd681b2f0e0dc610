/*
 * Builds the skill window's pages and tab bar once, then keeps the bar in step with the skill
 * model while the window is enabled. A tab click goes from the bar through OnTabClick to the
 * callback stored for that index, and whoever set the callback does the page switching. The
 * sprite, page and callback arrays are all read by tab index, so a change of tab order has to be
 * made in each. Red points reach the bar both from model events and from a check on every frame,
 * and both paths record what they drew in the same fields.
 */
#include "features/skills/window/SkillRootView.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/CombatSkillsView.h"
#include "features/skills/window/SkillGenrePage.h"
#include "features/skills/window/SkillPracticePage.h"
#include "features/skills/window/life/LifeSkillsView.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"

namespace {

using N = NotificationConstant;

constexpr const char* kAtlas = "SpriteSheet/skill_ui";
constexpr const char* kNormal[] = {"tab_skill_unselected", "tab_genre_unselected", "tab_lifeskill_unselected",
                                   "tab_xiulian_unselected"};
constexpr const char* kHighlight[] = {"tab_skill_selected", "tab_genre_selected", "tab_lifeskill_selected",
                                      "tab_xiulian_selected"};

}  // namespace

void SkillRootView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    combatSkillsView = &pageSkill->GetGameObject().GetOrAddComponent<CombatSkillsView>();
    combatSkillsView->Build();
    // The genre page comes through a hook; while none is set, skillGenreView stays null and the
    // rest of the window is still built.
    if (const auto& attach = SkillGenrePage::Instance().attach)
        skillGenreView = attach(pageSkillGenre->GetGameObject());
    lifeSkillsView = &LifeSkillsView::Attach(pageLifeSkills->GetGameObject());
    skillPracticeView = SkillPracticePage::Attach(pagePractice->GetGameObject());
    // The callbacks capture a handle instead of this, so a click that arrives after the view is
    // gone finds null and does nothing.
    host::Handle<SkillRootView> self(this);
    BindClick(btnClose, self, &SkillRootView::BtnCloseOnClick);
    auto data = TabWindow::PictureTabs(kAtlas, {std::begin(kNormal), std::end(kNormal)},
                                       {std::begin(kHighlight), std::end(kHighlight)},
                                       [self](host::GameObject*, std::int32_t index, bool selected) {
                                           if (SkillRootView* view = self.Get())
                                               view->OnTabClick(index, selected);
                                       });
    data->m_bgSize = {86, 548};
    cwd = data;
    TabWindow::PlaceBar(data, &tabNode->GetGameObject());
    CommonWidget::SetSelectedByIndex(cwd.get(), 0, true);
    // OnEnable selects selectIndex again, so a window opened with no tab change since lands on tab
    // 0.
    selectIndex = 0;
    if (skillToggleOnValueChanged) skillToggleOnValueChanged(true);
}

void SkillRootView::BtnCloseOnClick() {
    if (closeAction) closeAction();
}

host::GameObject* SkillRootView::Page(std::int32_t index) const {
    host::CanvasGroup* const pages[] = {pageSkill, pageSkillGenre, pageLifeSkills, pagePractice};
    // The range test comes first so that an index such as -1 or 4 never reads the array; a page
    // that was not found gives null as well.
    if (index < 0 || index >= kTabCount || !pages[index]) return nullptr;
    return &pages[index]->GetGameObject();
}

void SkillRootView::OnTabClick(std::int32_t index, bool selected) {
    // Only the tab being turned on acts: the report that a tab was turned off is dropped, so
    // moving from tab 0 to tab 2 runs one callback.
    if (!selected) return;
    const std::function<void(bool)>* const callbacks[] = {
        &skillToggleOnValueChanged, &genreToggleOnValueChanged, &lifeSkillToggleOnValueChanged,
        &skillPracticeOnValueChanged};
    if (index < 0 || index >= kTabCount) return;
    // The callback runs before selectIndex changes, so code inside it still sees the previous tab
    // there.
    if (*callbacks[index]) (*callbacks[index])(true);
    selectIndex = index;
    if (index == 0) NotifyFacade(N::START_DO_NOVICE, std::int32_t{465});
}

void SkillRootView::OnEnable() {
    BaseUIView::OnEnable();
    if (!cwd) return;
    // Asked again on every enable, so a system that opened while the window was hidden gets its
    // tab at the next showing.
    CommonWidget::SetOpenOrClose(cwd.get(), 2,
                                 SharedFactsSeams::SystemOpen(OpenSystemType::OPEN_SYSTEM_SKILL_LIFE_SKILL));
    CommonWidget::SetOpenOrClose(cwd.get(), 3,
                                 SharedFactsSeams::SystemOpen(OpenSystemType::OPEN_SYSTEM_SKILL_TRAIN));
    CommonWidget::SetSelectedByIndex(cwd.get(), selectIndex, true);
    skills_.Reset();
    // A null bar never equals cwd, which makes ShowRedPoints forget the old values and draw both
    // points afresh.
    redPointsBar_ = nullptr;
    ShowRedPoints();
    if (SkillProxy* skills = skills_.Get()) {
        host::Handle<SkillRootView> self(this);
        slotTipToken_ = skills->onSlotUpgradeRedTipVisibleChanged.Add([self](bool visible) {
            if (SkillRootView* view = self.Get(); view && view->cwd) {
                CommonWidget::ShowRedPoint(view->cwd.get(), 0, visible);
                // Recording the value keeps the next frame from drawing it again; it is stored
                // only when the shown fields describe this same bar.
                if (view->redPointsBar_ == view->cwd.get()) view->shownSlotTip_ = visible ? 1 : 0;
            }
        });
        genreTipToken_ = skills->onGenreSkillRedTipVisibleChanged.Add([self](bool visible) {
            if (SkillRootView* view = self.Get(); view && view->cwd) {
                CommonWidget::ShowRedPoint(view->cwd.get(), 1, visible);
                if (view->redPointsBar_ == view->cwd.get()) view->shownGenreTip_ = visible ? 1 : 0;
            }
        });
    }
}

void SkillRootView::Update() {
    BaseUIView::Update();
    ShowRedPoints();
}

void SkillRootView::OnDisable() {
    // With no current model there is nothing to unsubscribe from, so the tokens are left unused.
    if (SkillProxy* skills = SkillProxy::Current()) {
        skills->onSlotUpgradeRedTipVisibleChanged.Remove(slotTipToken_);
        skills->onGenreSkillRedTipVisibleChanged.Remove(genreTipToken_);
    }
    skills_.Reset();
    BaseUIView::OnDisable();
}

// Runs every frame, as the model's fields may change without a notification; only a red point
// whose value moved is redrawn.
void SkillRootView::ShowRedPoints() {
    const SkillProxy* skills = skills_.Get();
    if (!cwd || !skills) return;
    if (redPointsBar_ != cwd.get()) {
        redPointsBar_ = cwd.get();
        // -1 matches neither 0 nor 1, so both comparisons below are sure to draw on a new bar.
        shownSlotTip_ = -1;
        shownGenreTip_ = -1;
    }
    const int slotTip = skills->slotUpgradeRedTipVisible ? 1 : 0;
    // Either list is enough: no upgradable genre skill but one entry in the break list still gives
    // 1.
    const int genreTip =
        !skills->redTipGenreSkillList.empty() || !skills->redTipGenreSkillBreakList.empty() ? 1 : 0;
    if (slotTip != shownSlotTip_) {
        CommonWidget::ShowRedPoint(cwd.get(), 0, slotTip == 1);
        shownSlotTip_ = slotTip;
    }
    if (genreTip != shownGenreTip_) {
        CommonWidget::ShowRedPoint(cwd.get(), 1, genreTip == 1);
        shownGenreTip_ = genreTip;
    }
}
