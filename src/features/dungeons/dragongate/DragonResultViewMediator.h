#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class DragonProxy;
class DragonResultInfo;
class DragonResultView;
class Timer;

// The dragon gate's result after a won gate: every member picks one card, the server names each
// pick and the member's drops, shown under the picked card. After the card time the leave button
// counts down, and the screen closes by itself when it runs out.
class DragonResultViewMediator : public host::TableMediator<DragonResultViewMediator> {
public:
    static constexpr const char* NAME = "DragonResultViewMediator";
    static constexpr const char* kPath = "UI/Dragonview/Dragon_win";
    // One drop row below the other, this far apart.
    static constexpr float kDropRowStep = -60;

    DragonResultViewMediator();
    ~DragonResultViewMediator() override;
    static host::InterestTable<DragonResultViewMediator> Interests();

    DragonResultView* viewUI() const { return view_.Get(); }

    float rewardTime = 0;
    float leaveTime = 0;
    bool isLeave = false;
    std::int32_t dropIndex = 1;
    std::int64_t curRoleId = 0;

    // The leave caption: the text of "GuildBattle_leave" and the seconds in full-width brackets.
    static std::string LeaveText(float seconds);

private:
    void OnOpen();
    void OnChooseOneCard();
    void OnDropInfo();
    void Close();

    void OnViewReady(DragonResultView& view);
    void Tick();
    void Pick(std::int32_t index);
    void StopTimer();
    static std::string MemberName(std::int64_t roleId);

    DragonProxy* dragonProxy = nullptr;
    std::shared_ptr<Timer> timer;
    host::Handle<DragonResultView> view_;
    std::shared_ptr<DragonResultViewMediator*> self_;
};
