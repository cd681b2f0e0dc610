/*
 * Asks whether to leave the dungeon and turns the answer into notifications: each answer asks for
 * the panel to be closed, and yes also asks for the exit. Init has to come before DownCountTime,
 * which works on the view kept there.
 */
#include "features/dungeons/panels/MainDungeonPanelExitMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/panels/DungeonCountDown.h"
#include "host/log/UserLines.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

}  // namespace

void MainDungeonPanelExitMediator::Init(MainDungeonPanelExitView& view) {
    myPanel = &view;
    view.DeclareWidgets();
    using M = MainDungeonPanelExitMediator;
    // The mask gets an empty action: a tap on it neither answers the question nor closes the
    // panel.
    PointerClickListener::Bind(host::Handle<host::Button>(view.Button_Mask), nullptr, [] {});
    BindClick(view.Close, self_, &M::ButtonCloseOnClick);
    BindClick(view.Button_No, self_, &M::ButtonNoOnClick);
    BindClick(view.Button_Yes, self_, &M::ButtonYesOnClick);
    host::UserLines::Say("on screen: leave the dungeon? (yes / no)");
}

// Kept apart from Init: until it is called the question stays up with no time limit.
void MainDungeonPanelExitMediator::DownCountTime() {
    MainDungeonPanelExitView* view = myPanel.Get();
    if (!view) return;
    // Running out of time answers as the close button does: the player stays.
    view->del = [self = std::weak_ptr<MainDungeonPanelExitMediator*>(self_)] {
        // The view can outlive this mediator, so the cell is checked at the moment the time runs
        // out.
        if (const auto alive = self.lock(); alive && *alive) (*alive)->ButtonCloseOnClick();
    };
    view->StartCoroutine(
        DungeonCountDown(host::Handle<host::Text>(view->Text_time), kSeconds, view->del, std::string()));
}

void MainDungeonPanelExitMediator::ButtonCloseOnClick() {
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_EXIT_DESTORY);
}

void MainDungeonPanelExitMediator::ButtonNoOnClick() { NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_EXIT_DESTORY); }

// The panel is closed first and the exit is requested last, after the hero's movement is reset.
// Without a scene controller only the reset is skipped; the exit is still requested.
void MainDungeonPanelExitMediator::ButtonYesOnClick() {
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_EXIT_DESTORY);
    if (SceneController* scene = SceneController::instance()) scene->resetHeroMove();
    host::UserLines::Say("dungeon: the player leaves the dungeon");
    NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
}
