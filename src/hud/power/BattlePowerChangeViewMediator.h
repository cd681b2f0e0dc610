#pragma once

#include <cstdint>

#include "core/records/IdValueVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BattlePowerChangeView;

// Opens the battle-power banner on each change of the total, and keeps it off-screen while an NPC
// dialog, the gained-companion panel or a cutscene shows.
class BattlePowerChangeViewMediator : public host::TableMediator<BattlePowerChangeViewMediator> {
public:
    static constexpr const char* NAME = "BattlePowerChangeViewMediator";
    // The wait before a dungeon result: changes are not shown meanwhile.
    static constexpr std::int32_t kDungeonEndCD = 29;
    static constexpr float kMoveAway = -1000;

    BattlePowerChangeViewMediator();
    static host::InterestTable<BattlePowerChangeViewMediator> Interests();

    BattlePowerChangeView* View() const { return view_.Get(); }
    bool needShow() const { return needShow_; }

    void OnPowerChange(const IdValueVO<std::int64_t, std::int64_t>& change);
    void OnBlockingPanel(bool open);
    void OnStoryStart();
    void OnStoryEnd();

    void showView(std::int64_t newPower, std::int64_t change);
    void moveViewLeft();
    void resetViewPos();

private:
    host::Handle<BattlePowerChangeView> view_;
    bool needShow_ = true;
};
