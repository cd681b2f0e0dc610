#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class GameEnvironmentProxy;
class GameEnvironmentView;

// Opens the day and night clock window from the minimap, keeps it showing the phase of the world's
// clock while it is shown, and hides it when the hero is sent walking by a tap on the scene.
class GameEnvironmenTimeMediator : public host::TableMediator<GameEnvironmenTimeMediator> {
public:
    static constexpr const char* NAME = "GameEnvironmenTimeMediator";

    GameEnvironmenTimeMediator();
    ~GameEnvironmenTimeMediator() override;
    static host::InterestTable<GameEnvironmenTimeMediator> Interests();

    void initView() {}
    void bindEvent();
    void refreshView();
    void enableEvent(bool value);

    GameEnvironmentView* View() const;

private:
    void onOpen();
    void onTimeChange();
    void onClickSceneFindRoad();

    GameEnvironmentProxy* gameEnvironmentProxy = nullptr;
    host::Handle<GameEnvironmentView> gameEnvironmentView;
    // The window whose state event carries this mediator's listener: a cached window reopened is
    // not given a second one.
    host::Handle<GameEnvironmentView> boundView_;
    std::shared_ptr<GameEnvironmenTimeMediator*> self_;
};
