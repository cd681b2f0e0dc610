#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/battle/peach/MartialBattlePo.h"
#include "features/battle/peach/PeachRobberyView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class QOVActivityBattleProxy;

// The peach garden's panel on the HUD while the player is on its battle scene: the counts the
// server reports and the phase clock, which also asks the server for the phase's PK mode (peace
// in the peace period, fighting from the preparation on).
class PeachRobberyMediator : public host::TableMediator<PeachRobberyMediator> {
public:
    static constexpr const char* NAME = "PeachRobberyMediator";
    // Phases; the clock stops above kBattle.
    static constexpr std::int32_t kPeace = 0, kPrepare = 1, kBattle = 2, kClosed = 3;

    PeachRobberyMediator();
    ~PeachRobberyMediator() override;
    static host::InterestTable<PeachRobberyMediator> Interests();

    void Open();
    void Close();
    void refCreatureInfo();
    void showView();
    // One run of the phase clock; it schedules the next a second later.
    void doAction();
    void startActivity();
    void hideView() { actState = kClosed; }
    void onTeamClick();
    void onRaidersClick() {}

    PeachRobberyView* view() const { return view_.Get(); }

    QOVActivityBattleProxy* activityBattleProxy = nullptr;
    std::int32_t actState = kPeace;
    std::vector<MartialBattlePo> martialBattleList;
    std::optional<MartialBattlePo> currMartialBattlePo;

private:
    // The hero's PK mode; none without a scene or a hero.
    static std::optional<std::int32_t> HeroPkMode();
    static void SendPkMode(std::int32_t mode);

    host::Handle<PeachRobberyView> view_;
    std::shared_ptr<PeachRobberyMediator*> self_;
    // Each opening starts its own clock; a run of an older one ends there.
    std::int32_t clock_ = 0;
};
