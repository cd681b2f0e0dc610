#pragma once

#include "features/dungeons/panels/MainDungeonPanelTimeEndAccountView.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// The time-up panel of a dungeon. The dungeon panel controller opens it, hands it the loaded view
// and closes it again; the panel has no buttons of its own to answer.
class MainDungeonPanelTimeEndAccountMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "MainDungeonPanelTimeEndAccountMediator";

    MainDungeonPanelTimeEndAccountMediator() : Mediator(NAME) {}

    // Takes the loaded view; a reopened panel replaces the one it held.
    void Init(MainDungeonPanelTimeEndAccountView& view);
    MainDungeonPanelTimeEndAccountView* View() const { return myPanel.Get(); }

private:
    host::Handle<MainDungeonPanelTimeEndAccountView> myPanel;
};
