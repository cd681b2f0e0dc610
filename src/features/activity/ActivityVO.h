#pragma once

#include <cstdint>
#include <string>

#include "features/activity/ActivityState.h"

struct GameSystemPo;

// The client's record of one timed activity: its table row, what the server said of it today and
// what the client worked out from both.
struct ActivityVO {
    // Shared with the static-data cache, which outlives every record; none for a record made
    // without a row.
    const GameSystemPo* gameSystemPo = nullptr;
    std::int32_t id = 0;
    // Times done today.
    std::int32_t num = 0;
    // 0 while the reward box is not taken.
    std::int32_t boxState = 0;
    bool openStateByServer = false;
    bool isRequireLvMeet = false;
    // 1 for the two point activities, whose rows show the player's points.
    std::int32_t showType = 0;
    std::int32_t point = 0;
    ActivityState oldState = ActivityState::None;
    bool pushState = false;
    bool notifyState = false;
    std::int32_t rewardRate = 1;
    // 1 once the quest model has asked about the sect quest's 20th ring.
    std::int32_t tempData = 0;

    bool haveOpenTime() const;
    bool recommendTimesMeet() const;
    bool haveBoxToTake() const;
    bool compeleted() const;
    bool requireLvMeetAndOpen() const;
    bool requireLvMeetAndNotOpen() const;
    // The state by the server's open flag (not the clock), kept in oldState.
    ActivityState getActivityState();
    bool IsShiMen20RingStateFinish() const;
    bool IsShiMenInterputState() const;
    std::string buildOpenTimeStr() const;
};
