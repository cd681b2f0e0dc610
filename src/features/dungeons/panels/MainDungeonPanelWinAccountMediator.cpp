/*
 * Binds the win panel's buttons when a view arrives, and turns a tap on quit into closing the
 * panel and leaving.
 */
#include "features/dungeons/panels/MainDungeonPanelWinAccountMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/panels/DungeonPanelKit.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"

namespace {

using N = NotificationConstant;

}  // namespace

void MainDungeonPanelWinAccountMediator::Init(MainDungeonPanelWinAccountView& view) {
    myPanel = &view;
    view.DeclareWidgets();
    // Mask and close get empty handlers, so of the buttons bound here only quit acts.
    PointerClickListener::Bind(host::Handle<host::Button>(view.Button_Mask), nullptr, [] {});
    PointerClickListener::Bind(host::Handle<host::Button>(view.Button_Close), nullptr, [] {});
    BindClick(view.Button_Quit, self_, &MainDungeonPanelWinAccountMediator::OnQuitClick);
}

void MainDungeonPanelWinAccountMediator::OnQuitClick() {
    // The panel is told to close before the leaving starts.
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY);
    dungeon_panels::LeaveFromResult("win panel");
}
