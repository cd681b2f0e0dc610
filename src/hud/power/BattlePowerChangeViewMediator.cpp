/*
 * Turns notifications of a changed total into a banner, and moves that banner aside while a
 * dialog, a panel or a story is up. The handlers record in needShow_ whether it may be seen and
 * move a view that already exists. showView reads the flag once the screen is open, so a banner
 * opened in the meantime lands in the right place too.
 */
#include "hud/power/BattlePowerChangeViewMediator.h"

#include <limits>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "hud/HudViews.h"
#include "hud/power/BattlePowerChangeView.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "util/cd/GameCDMgr.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

// OpenScreenFor is given this function and not a mediator pointer, so the mediator can be looked
// up when it is needed. Null without a facade.
BattlePowerChangeViewMediator* Current() {
    host::Facade* facade = host::Facade::Current();
    return facade
               ? facade->RetrieveMediator<BattlePowerChangeViewMediator>(BattlePowerChangeViewMediator::NAME)
               : nullptr;
}

}  // namespace

BattlePowerChangeViewMediator::BattlePowerChangeViewMediator() : TableMediator(NAME) { RegisterHudViews(); }

host::InterestTable<BattlePowerChangeViewMediator> BattlePowerChangeViewMediator::Interests() {
    using M = BattlePowerChangeViewMediator;
    return {
        {N::TOTAL_BATTLE_POWER_CHANGE_IN_CONDITION, &M::OnPowerChange},
        {N::OPEN_NPCDIALOGPANEL_STATE, &M::OnBlockingPanel},
        {N::TOVANGAINPANEL_OPEN_STATE, &M::OnBlockingPanel},
        {N::STORY_PLAY_START, &M::OnStoryStart},
        {N::STORY_PLAY_FINISHED, &M::OnStoryEnd},
        {N::CLOSE_STORY_VIEW, &M::OnStoryEnd},
    };
}

void BattlePowerChangeViewMediator::OnPowerChange(const IdValueVO<std::int64_t, std::int64_t>& change) {
    if (!SceneController::loadingFinished || SharedFactsSeams::SelectingRole()) return;
    // Changes that arrive while this countdown runs are dropped, not kept for later.
    if (GameCDMgr::getInstance().getGameCD(kDungeonEndCD)) return;
    // The id is the old total and the value the new one: 1300 and 1500 give a change of 200.
    std::int64_t amount = 0;
    // Totals so far apart that their difference leaves 64 bits differ by the most there is.
    if (__builtin_sub_overflow(change.value, change.id, &amount))
        amount = change.value > change.id ? std::numeric_limits<std::int64_t>::max()
                                          : std::numeric_limits<std::int64_t>::min();
    showView(change.value, amount);
}

void BattlePowerChangeViewMediator::OnBlockingPanel(bool open) {
    needShow_ = !open;
    if (open)
        moveViewLeft();
    else
        resetViewPos();
}

void BattlePowerChangeViewMediator::OnStoryStart() {
    needShow_ = false;
    moveViewLeft();
}

void BattlePowerChangeViewMediator::OnStoryEnd() {
    needShow_ = true;
    resetViewPos();
}

void BattlePowerChangeViewMediator::showView(std::int64_t newPower, std::int64_t change) {
    OpenScreenFor<BattlePowerChangeView>(
        &Current, BattlePowerChangeView::PATH, {CanvasLayerOption::UIEffect, false, false, false},
        [newPower, change](BattlePowerChangeViewMediator& self, BattlePowerChangeView& view) {
            self.view_ = &view;
            // Asked again although OnPowerChange has checked it, because a scene load may have
            // begun before the screen was ready.
            if (SceneController::loadingFinished) view.showPowerChange(newPower, change);
            if (self.needShow_)
                self.resetViewPos();
            else
                self.moveViewLeft();
        });
}

void BattlePowerChangeViewMediator::moveViewLeft() {
    // Translate is relative, so repeated calls add up: two of them move the view by -2000.
    // resetViewPos sets an absolute position and so undoes any number of moves.
    if (BattlePowerChangeView* view = View()) view->GetTransform().Translate(glm::vec3(kMoveAway, 0, 0));
}

void BattlePowerChangeViewMediator::resetViewPos() {
    // There is no view until the first banner has opened. The handlers still set needShow_ then,
    // and showView applies it.
    BattlePowerChangeView* view = View();
    auto* rect = view ? view->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
    if (rect) rect->SetAnchoredPosition({0, -133});
}
