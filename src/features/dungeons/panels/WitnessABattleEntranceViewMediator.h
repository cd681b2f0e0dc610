#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TeamProxy;
class WitnessABattleEntranceView;

// Opens the spectator's entrance screen when asked to. It holds the team model it was built with.
class WitnessABattleEntranceViewMediator : public host::TableMediator<WitnessABattleEntranceViewMediator> {
public:
    static constexpr const char* NAME = "WitnessABattleEntranceViewMediator";

    WitnessABattleEntranceViewMediator();
    ~WitnessABattleEntranceViewMediator() override;
    static host::InterestTable<WitnessABattleEntranceViewMediator> Interests();

    WitnessABattleEntranceView* View() const { return myPanel.Get(); }
    TeamProxy* Team() const { return teamProxy; }

private:
    void OnOpen();

    TeamProxy* teamProxy = nullptr;
    host::Handle<WitnessABattleEntranceView> myPanel;
    std::shared_ptr<WitnessABattleEntranceViewMediator*> self_;
};
