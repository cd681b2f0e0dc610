#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "features/dungeons/panels/MainDungeonPanelEnterReadyView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MainDungeonItemReadyView;
namespace host {
class GameObject;
}

// The party's ready check. Whoever opens the panel hands over the view, places the member rows
// under GetItemContainer() and keeps them in dict_item by role id; the panel counts 30 seconds
// down and turns the buttons into the captain's cancel or a member's confirm and give-up.
class MainDungeonPanelEnterReadyMediator : public host::TableMediator<MainDungeonPanelEnterReadyMediator> {
public:
    static constexpr const char* NAME = "MainDungeonPanelEnterReadyMediator";
    static constexpr std::int32_t kReadySeconds = 30;

    MainDungeonPanelEnterReadyMediator();
    ~MainDungeonPanelEnterReadyMediator() override;
    static host::InterestTable<MainDungeonPanelEnterReadyMediator> Interests();
    // The mediator of the current facade; nullptr without one.
    static MainDungeonPanelEnterReadyMediator* Current();

    void Init(MainDungeonPanelEnterReadyView& view, MainDungeonPanelEnterReadyView::State state);
    MainDungeonPanelEnterReadyView* GetView() const { return myPanel.Get(); }
    host::GameObject* GetItemContainer() const;
    void DownCountTime(std::int32_t time);
    void DownCountTimeCallBack();

    void ButtonCloseOnClick();
    void ButtonCloseReadyOnClick();
    void ButtonReadyOnClick();

    // Marks the member's row ready. A member's ready that comes while the panel is still loading,
    // before its rows exist, is kept for the rows, so that a quick answer is not lost.
    void MarkReady(std::int64_t roleId);
    // A new check starts with no ready kept; its rows, once made, take the ones that came early.
    void ForgetEarlyReadies() { earlyReadies_.clear(); }
    void MarkEarlyReadies();

    std::map<std::int64_t, host::Handle<MainDungeonItemReadyView>> dict_item;

private:
    host::Handle<MainDungeonPanelEnterReadyView> myPanel;
    std::shared_ptr<MainDungeonPanelEnterReadyMediator*> self_;
    std::set<std::int64_t> earlyReadies_;
};
