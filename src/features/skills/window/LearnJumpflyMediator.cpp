/*
 * Opens the lesson popup when OPEN_LEARNJUMPFLYPANEL arrives, binds its button once the view is
 * there, and on the press hides it again and sends two notifications onward. Screen and button
 * callbacks reach the mediator through self_, a shared slot holding its address.
 */
#include "features/skills/window/LearnJumpflyMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/skills/window/LearnJumpflyView.h"
#include "features/skills/window/SkillUIPaths.h"
#include "features/skills/window/SkillWindowViews.h"
#include "host/log/UserLines.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

using N = NotificationConstant;

LearnJumpflyMediator::LearnJumpflyMediator()
    : TableMediator(NAME), self_(std::make_shared<LearnJumpflyMediator*>(this)) {
    RegisterSkillWindowViews();
}

// Empties the shared slot, so callbacks that still hold it find null in place of a dead mediator.
LearnJumpflyMediator::~LearnJumpflyMediator() { *self_ = nullptr; }

host::InterestTable<LearnJumpflyMediator> LearnJumpflyMediator::Interests() {
    return {{N::OPEN_LEARNJUMPFLYPANEL, &LearnJumpflyMediator::OnOpen}};
}

void LearnJumpflyMediator::OnOpen() {
    OpenScreenFor<LearnJumpflyView>(
        self_, UIType::LearnJumpflyView, {CanvasLayerOption::System, true, false, false},
        [](LearnJumpflyMediator& me, LearnJumpflyView& view) {
            me.panel = &view;
            // The button pointer is null until the widgets are declared, so this comes before
            // BindClick.
            view.DeclareWidgets();
            host::UserLines::Say("skills: the jump-fly lesson opens");
            BindClick(view.m_BtnOk, me.self_, &LearnJumpflyMediator::OnConfirm);
        });
}

void LearnJumpflyMediator::OnConfirm() {
    UIManager::HideUI(LearnJumpflyView::kAssetName, true, true);
    NotifyFacade(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{32});
}
