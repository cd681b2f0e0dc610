#pragma once

#include <memory>

#include "features/guildwar/war/pre/GangWarsView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GuildBattlePreProxy;
class RoleInfoProxy;

// The preliminaries' day result. In the waiting map it leaves the map by itself some seconds
// after it opened, whether or not it is still open; its leave button leaves the map at once, and
// outside the map leaves the war.
class GangWarsViewMediator : public host::TableMediator<GangWarsViewMediator> {
public:
    static constexpr const char* NAME = "GangWarsViewMediator";
    static constexpr std::int32_t kWarParam = 205;
    static constexpr std::int32_t kLeaveParam = 233;
    static constexpr float kLeaveSeconds = 10;

    GangWarsViewMediator();
    ~GangWarsViewMediator() override;
    static host::InterestTable<GangWarsViewMediator> Interests();

    void OnOpen();
    void Hide();
    void OnLeave();
    // Whether the player is in the waiting map; then the click form leaves it at once, the
    // automatic form after the parameter's seconds.
    bool IsGangWarsWaitScene(bool click);

    GangWarsView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(GangWarsView& view);
    void FillTable(GangWarsView& view);

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    host::Handle<GangWarsView> view_;
    std::shared_ptr<GangWarsViewMediator*> self_;
};
