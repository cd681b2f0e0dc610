#pragma once

#include "features/dungeons/panels/MainDungeonPanelLoseAccountView.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Binds the lose panel's buttons and, in an activity scene, lays it out by whether a robbery
// battle runs; the dungeon panel controller opens and closes it.
class MainDungeonPanelLoseAccountMediator : public host::Mediator {
public:
    static constexpr const char* NAME = "MainDungeonPanelLoseAccountMediator";

    MainDungeonPanelLoseAccountMediator() : Mediator(NAME) {}

    void Init(MainDungeonPanelLoseAccountView& view);
    MainDungeonPanelLoseAccountView* View() const { return myPanel.Get(); }

private:
    host::Handle<MainDungeonPanelLoseAccountView> myPanel;
};
