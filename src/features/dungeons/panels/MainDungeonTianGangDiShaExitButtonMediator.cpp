/*
 * Opens the leave button on request, counts the current dungeon's winClearTime down on it and
 * turns a click into an exit request. showView starts the opening, and OnLoaded stores the panel,
 * binds the click, starts the count-down and hides the chat bar. The click leaves the panel up;
 * OnDestroy or OnPlayerInScene takes it down later, both through Close.
 */
#include "features/dungeons/panels/MainDungeonTianGangDiShaExitButtonMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/DungeonPo.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/panels/DungeonCountDown.h"
#include "features/dungeons/panels/DungeonResultViews.h"
#include "host/log/UserLines.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Self = MainDungeonTianGangDiShaExitButtonMediator;

}  // namespace

MainDungeonTianGangDiShaExitButtonMediator::MainDungeonTianGangDiShaExitButtonMediator()
    : TableMediator(NAME), dungeonProxy(MainDungeonProxy::Current()) {
    // Registering in the constructor puts it ahead of any showView call on this mediator.
    RegisterDungeonResultViews();
}

host::InterestTable<Self> MainDungeonTianGangDiShaExitButtonMediator::Interests() {
    return {
        {N::SHOW_ACTIVITY_PASS_LAYER_EXIT_VIEW, &Self::showView},
        {N::UI_MAIN_DUNGEON_TIANGANGDISHA_EXIT_BUTTON_DESTROY, &Self::OnDestroy},
        {N::ROLE_LOGIN_GAME_SERVER_SUCCESS, &Self::OnPlayerInScene},
    };
}

void MainDungeonTianGangDiShaExitButtonMediator::showView() {
    OpenScreenFor<MainDungeonTianGangDiShaExitButtonView>(
        self_, UIPath_MainDungeon_TianGangDiSha_Exit_Button, {},
        &MainDungeonTianGangDiShaExitButtonMediator::OnLoaded);
}

void MainDungeonTianGangDiShaExitButtonMediator::OnLoaded(MainDungeonTianGangDiShaExitButtonView& loaded) {
    view = &loaded;
    myPanel = &loaded;
    loaded.DeclareWidgets();
    BindClick(loaded.Button_Exit, self_, &MainDungeonTianGangDiShaExitButtonMediator::ButtonExitOnClick);
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const DungeonPo* row = dungeons ? MainDungeonProxy::GetDungeonPoByID(dungeons->GetDungeonID()) : nullptr;
    // Whole seconds: 30500 gives 30, and a missing proxy or record gives 0.
    const std::int32_t seconds = row ? row->winClearTime / 1000 : 0;
    host::UserLines::Say("on screen: the leave button of the pass-layer dungeon");
    // At the end the text keeps showing 1 and the button stays.
    loaded.StartCoroutine(
        DungeonCountDown(host::Handle<host::Text>(loaded.Text_time), seconds, nullptr, std::string()));
    NotifyFacade(N::SHOW_OR_HIDE_CHAT_UI, false);
}

void MainDungeonTianGangDiShaExitButtonMediator::ButtonExitOnClick() {
    host::UserLines::Say("dungeon: the player leaves the pass-layer dungeon");
    NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
}

// Needs a live myPanel, which both callers check. The raw pointer is taken before the handles are
// emptied because the asset name is still read from it; View() already gives null by the time
// HideUI runs.
void MainDungeonTianGangDiShaExitButtonMediator::Close() {
    MainDungeonTianGangDiShaExitButtonView* shown = myPanel.Get();
    view = nullptr;
    myPanel = nullptr;
    UIManager::HideUI(shown->uiAssetName(), true, false);
}

// Does nothing when no panel is up, so the chat bar is brought back only by a call that really
// closed the button.
void MainDungeonTianGangDiShaExitButtonMediator::OnDestroy() {
    if (!myPanel) return;
    Close();
    NotifyFacade(N::SHOW_OR_HIDE_CHAT_UI, true);
}

// A login while the player is still in a dungeon keeps the button; it closes only once isInDungeon
// is false.
void MainDungeonTianGangDiShaExitButtonMediator::OnPlayerInScene() {
    if (!myPanel || SceneController::isInDungeon) return;
    Close();
}
