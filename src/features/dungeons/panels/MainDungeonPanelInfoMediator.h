#pragma once

#include <cstdint>
#include <memory>

#include "features/dungeons/DungeonRecords.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}
class MainDungeonPanelInfoView;

// The in-dungeon info panel: its clock, its tips list, its leave button, and how it follows the
// HUD and the dungeon's end. The dungeon panel controller opens the view and hands it over; every
// notification is ignored while there is no view.
class MainDungeonPanelInfoMediator : public host::TableMediator<MainDungeonPanelInfoMediator> {
public:
    static constexpr const char* NAME = "MainDungeonPanelInfoMediator";

    MainDungeonPanelInfoMediator();
    ~MainDungeonPanelInfoMediator() override;
    static host::InterestTable<MainDungeonPanelInfoMediator> Interests();

    // The registered mediator of the current facade, or none.
    static MainDungeonPanelInfoMediator* Current();

    // What the controller does once the view has loaded, in order: take the view, bind the leave
    // button, the tips of the dungeon, the statistics page, and the clock from the time left.
    void OnPanelLoaded(MainDungeonPanelInfoView& view, const DungeonInfoData& info);

    void RemoveEvent();
    void AddEvent();
    void ButtonQuitOnClick();
    void CreateCheatsItem(std::int32_t id);
    void StartCountDownTime(std::int32_t time);
    void CallBackCountDownTime();
    // The statistics page's row container; none without a view or a page.
    host::GameObject* GetGridTran();
    MainDungeonPanelInfoView* GetView() const { return myPanel.Get(); }

    void OnToggleRightBottom(bool shown);
    void OnSevenDaysGetTime();
    void OnRaidFinish();

    host::Handle<MainDungeonPanelInfoView> myPanel;

private:
    std::shared_ptr<MainDungeonPanelInfoMediator*> self_;
};
