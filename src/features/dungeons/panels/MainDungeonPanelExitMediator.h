#pragma once

#include <memory>

#include "features/dungeons/panels/MainDungeonPanelExitView.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// The question before leaving a dungeon: yes leaves, no, close or fifteen seconds keep the player
// in. The dungeon panel controller opens and closes the panel.
class MainDungeonPanelExitMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "MainDungeonPanelExitMediator";
    static constexpr int kSeconds = 15;

    MainDungeonPanelExitMediator() : Mediator(NAME) {}
    ~MainDungeonPanelExitMediator() override { *self_ = nullptr; }

    // Takes the loaded view and binds its buttons afresh.
    void Init(MainDungeonPanelExitView& view);
    MainDungeonPanelExitView* View() const { return myPanel.Get(); }
    void DownCountTime();

    void ButtonCloseOnClick();
    void ButtonNoOnClick();
    void ButtonYesOnClick();

private:
    host::Handle<MainDungeonPanelExitView> myPanel;
    // A panel still up after this mediator is gone must not call it back (a tap, the count-down).
    std::shared_ptr<MainDungeonPanelExitMediator*> self_ =
        std::make_shared<MainDungeonPanelExitMediator*>(this);
};
