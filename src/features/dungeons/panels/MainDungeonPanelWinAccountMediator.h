#pragma once

#include <memory>

#include "features/dungeons/panels/MainDungeonPanelWinAccountView.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Binds the win panel's buttons and answers them; the dungeon panel controller opens, fills and
// closes the panel.
class MainDungeonPanelWinAccountMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "MainDungeonPanelWinAccountMediator";

    MainDungeonPanelWinAccountMediator() : Mediator(NAME) {}
    ~MainDungeonPanelWinAccountMediator() override { *self_ = nullptr; }

    // Takes the loaded view and binds its buttons afresh.
    void Init(MainDungeonPanelWinAccountView& view);
    MainDungeonPanelWinAccountView* View() const { return myPanel.Get(); }

    void OnQuitClick();

private:
    host::Handle<MainDungeonPanelWinAccountView> myPanel;
    // A panel still up after this mediator is gone must not call it back on a tap.
    std::shared_ptr<MainDungeonPanelWinAccountMediator*> self_ =
        std::make_shared<MainDungeonPanelWinAccountMediator*>(this);
};
