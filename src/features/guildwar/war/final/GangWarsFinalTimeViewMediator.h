#pragma once

#include <cstdint>
#include <memory>

#include "features/guildwar/war/final/GangWarsFinalTimeView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GuildBattlePreProxy;
class Timer;

// The count-down before a finals match: the own guild on the left in its colour, the opposing one
// on the right; it hides itself when the count passes 0. A player-count update writes the own
// guild's side (by its colour) into the left block, so the blocks keep their guilds.
class GangWarsFinalTimeViewMediator : public host::TableMediator<GangWarsFinalTimeViewMediator> {
public:
    static constexpr const char* NAME = "GangWarsFinalTimeViewMediator";

    GangWarsFinalTimeViewMediator();
    ~GangWarsFinalTimeViewMediator() override;
    static host::InterestTable<GangWarsFinalTimeViewMediator> Interests();

    void OnOpen();
    void OnRestart();
    void OnPlayerCount();
    void Tick();
    void Hide();

    GangWarsFinalTimeView* view() const { return view_.Get(); }
    std::int32_t curTime = 0;

private:
    void OnViewLoaded(GangWarsFinalTimeView& view);
    void Start(std::int32_t seconds);
    void StopTimer();

    GuildBattlePreProxy* guildBattlePreProxy = nullptr;
    std::shared_ptr<Timer> timer;
    host::Handle<GangWarsFinalTimeView> view_;
    std::shared_ptr<GangWarsFinalTimeViewMediator*> self_;
};
