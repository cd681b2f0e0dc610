/*
 * Ties the clock proxy to its window: notifications open, redraw or hide the window, and the
 * window's shown and hidden events start and stop the proxy's tick. A refresh rebuilds the phase
 * rows, reads the server clock, restarts the cool-down and hands the phase to the view. The
 * listeners reach the mediator through a shared cell that the destructor clears, so a window that
 * outlives it calls nobody.
 */
#include "hud/environment/GameEnvironmenTimeMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "hud/environment/GameEnvironmentProxy.h"
#include "hud/environment/GameEnvironmentView.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

GameEnvironmenTimeMediator::GameEnvironmenTimeMediator()
    : TableMediator(NAME), self_(std::make_shared<GameEnvironmenTimeMediator*>(this)) {
    // Without a facade the proxy pointer stays null, which refreshView and enableEvent both check
    // for.
    if (host::Facade* facade = host::Facade::Current())
        gameEnvironmentProxy = facade->RetrieveProxy<GameEnvironmentProxy>();
}

GameEnvironmenTimeMediator::~GameEnvironmenTimeMediator() { *self_ = nullptr; }

host::InterestTable<GameEnvironmenTimeMediator> GameEnvironmenTimeMediator::Interests() {
    using M = GameEnvironmenTimeMediator;
    return {
        {NotificationConstant::GAME_ENVIRONMENT_VIEW_TIME_OPEN, &M::onOpen},
        {NotificationConstant::GAME_ENVIRONMENT_TIME_CHANGE, &M::onTimeChange},
        {NotificationConstant::HERO_CLICKSCENE_FINDROAD, &M::onClickSceneFindRoad},
    };
}

GameEnvironmentView* GameEnvironmenTimeMediator::View() const { return gameEnvironmentView.Get(); }

void GameEnvironmenTimeMediator::onOpen() {
    OpenScreenFor<GameEnvironmentView>(
        self_, GameEnvironmentView::PATH, {CanvasLayerOption::Game, false, false, false},
        [](GameEnvironmenTimeMediator& me, GameEnvironmentView& handed) {
            me.gameEnvironmentView = host::Handle<GameEnvironmentView>(&handed);
            me.bindEvent();
            me.refreshView();
        });
}

void GameEnvironmenTimeMediator::onTimeChange() {
    // A change that finds no window is dropped, because opening one refreshes from the server
    // clock anyway.
    if (gameEnvironmentView) refreshView();
}

void GameEnvironmenTimeMediator::onClickSceneFindRoad() {
    if (gameEnvironmentView) UIManager::HideUI(GameEnvironmentView::ASSET_NAME, false, false);
}

void GameEnvironmenTimeMediator::bindEvent() {
    GameEnvironmentView* view = gameEnvironmentView.Get();
    if (!view) return;
    if (!(boundView_ == gameEnvironmentView)) {
        boundView_ = gameEnvironmentView;
        std::weak_ptr<GameEnvironmenTimeMediator*> weak = self_;
        view->onStateChangeHandler.AddListener([weak](bool value) {
            const auto self = weak.lock();
            if (self && *self) (**self).enableEvent(value);
        });
    }
    // Plain assignment replaces the function on each bind, so unlike the listener above it needs
    // no guard against being added twice.
    view->onDayNightTickHandler = [](std::int32_t seconds) { return GameEnvironmentProxy::isNight(seconds); };
}

void GameEnvironmenTimeMediator::refreshView() {
    GameEnvironmentView* view = gameEnvironmentView.Get();
    if (!gameEnvironmentProxy || !view) return;
    // The order matters: the later calls search the rows, so these are built first, and
    // startEnvironmentTimeCD takes its phase from the second that getEnvironmentTime has just
    // stored.
    gameEnvironmentProxy->buildEnvironmentTime();
    const std::int32_t t = gameEnvironmentProxy->getEnvironmentTime();
    gameEnvironmentProxy->startEnvironmentTimeCD();
    if (const EnvironmentTimeVo* row = gameEnvironmentProxy->getCurEnviromentTimeVo(t))
        view->showUI(*row, t, GameEnvironmentProxy::timeInterval,
                     GameEnvironmentProxy::dayNightChangeInterval);
}

void GameEnvironmenTimeMediator::enableEvent(bool value) {
    if (value) {
        // Time spent hidden needs no catching up, since the refresh reads the server clock again.
        refreshView();
    } else if (gameEnvironmentProxy) {
        gameEnvironmentProxy->stopEnvironmentTimeCD();
    }
}
