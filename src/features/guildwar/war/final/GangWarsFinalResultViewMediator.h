#pragma once

#include <memory>

#include "features/guildwar/war/final/GangWarsFinalResultView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GuildBattlePreProxy;
class RoleInfoProxy;

// The finals match's result: won or lost, the own guild's placing as a prompt, the experience, and
// the blue side left and the red side right with their leaders and counts.
class GangWarsFinalResultViewMediator : public host::TableMediator<GangWarsFinalResultViewMediator> {
public:
    static constexpr const char* NAME = "GangWarsFinalResultViewMediator";

    GangWarsFinalResultViewMediator();
    ~GangWarsFinalResultViewMediator() override;
    static host::InterestTable<GangWarsFinalResultViewMediator> Interests();

    void OnOpen();
    void Hide();

    GangWarsFinalResultView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(GangWarsFinalResultView& view);

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    host::Handle<GangWarsFinalResultView> view_;
    std::shared_ptr<GangWarsFinalResultViewMediator*> self_;
};
