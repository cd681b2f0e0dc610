#pragma once

#include "features/dungeons/panels/MainDungeonPanelWinAccountView.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Binds the win panel's buttons and answers them; the dungeon panel controller opens, fills and
// closes the panel.
class MainDungeonPanelWinAccountMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "MainDungeonPanelWinAccountMediator";

    MainDungeonPanelWinAccountMediator() : Mediator(NAME) {}

    // Takes the loaded view and binds its buttons afresh.
    void Init(MainDungeonPanelWinAccountView& view);
    MainDungeonPanelWinAccountView* View() const { return myPanel.Get(); }

    void OnQuitClick();

private:
    host::Handle<MainDungeonPanelWinAccountView> myPanel;
};
