/*
 * Prepares the wipe-out panel and runs its count-down from the current dungeon's record. Init has
 * to run first: DownCountTime reads the panel from the handle Init stores, and returns at once
 * when that handle is empty.
 */
#include "features/dungeons/panels/MainDungeonPanelWipeOutTimeMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/DungeonPo.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/panels/DungeonCountDown.h"
#include "ui/pointer/PointerClickListener.h"

void MainDungeonPanelWipeOutTimeMediator::Init(MainDungeonPanelWipeOutTimeView& view) {
    myPanel = &view;
    view.DeclareWidgets();
    PointerClickListener::Bind(host::Handle<host::Button>(view.Button_Mask), nullptr, [] {});
}

void MainDungeonPanelWipeOutTimeMediator::DownCountTime() {
    MainDungeonPanelWipeOutTimeView* view = myPanel.Get();
    if (!view) return;
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    // With no proxy or no record the count-down still starts, from 0 seconds; a loseClearTime of
    // 15500 gives 15.
    const DungeonPo* row = dungeons ? MainDungeonProxy::GetDungeonPoByID(dungeons->GetDungeonID()) : nullptr;
    // Whole seconds: the fraction of a second is dropped.
    const std::int32_t seconds = row ? row->loseClearTime / 1000 : 0;
    // Hiding goes through a notification, so the callback holds no pointer to the panel.
    view->del = [] { NotifyFacade(NotificationConstant::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY); };
    view->StartCoroutine(DungeonCountDown(host::Handle<host::Text>(view->Text_time), seconds, view->del,
                                          "wipe-out count-down"));
}
