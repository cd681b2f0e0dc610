#pragma once

#include <memory>
#include <string>

#include "features/guildwar/war/pre/GangWarsBattleView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GuildBattlePreProxy;

// The match-up window of a preliminaries' pairing, closed when the player arrives in the battle
// map.
class GangWarsBattleMediator : public host::TableMediator<GangWarsBattleMediator> {
public:
    static constexpr const char* NAME = "GangWarsBattleMediator";
    // The series' length is the last entry of this parameter.
    static constexpr std::int32_t kSeriesParam = 205;

    GangWarsBattleMediator();
    ~GangWarsBattleMediator() override;
    static host::InterestTable<GangWarsBattleMediator> Interests();

    void OnOpen();
    void Hide();
    // A name of more than 4 characters shows its first 2 and "...".
    static std::string ShortName(const std::string& name);

    GangWarsBattleView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(GangWarsBattleView& view);

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    host::Handle<GangWarsBattleView> view_;
    std::shared_ptr<GangWarsBattleMediator*> self_;
};
