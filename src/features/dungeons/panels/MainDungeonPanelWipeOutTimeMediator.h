#pragma once

#include "features/dungeons/panels/MainDungeonPanelWipeOutTimeView.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Counts a wiped-out party's dungeon down from its lose-clear time and hides the panel at zero.
// The dungeon panel controller opens and hides the panel.
class MainDungeonPanelWipeOutTimeMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "MainDungeonPanelWipeOutTimeMediator";

    MainDungeonPanelWipeOutTimeMediator() : Mediator(NAME) {}

    void Init(MainDungeonPanelWipeOutTimeView& view);
    MainDungeonPanelWipeOutTimeView* View() const { return myPanel.Get(); }
    void DownCountTime();

private:
    host::Handle<MainDungeonPanelWipeOutTimeView> myPanel;
};
