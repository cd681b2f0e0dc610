/*
 * Works out an activity's display state from its table row, today's count, the reward box and the
 * server's open flag. The small predicates feed getActivityState, which stores its result in
 * oldState. Without a table row the count checks fail and the activity passes as having no open
 * times.
 */
#include "features/activity/ActivityVO.h"

#include "core/records/GameSystemPo.h"
#include "features/activity/OpenTimeSpans.h"

namespace {

constexpr std::int32_t kSectQuest = 5101;
constexpr std::int32_t kSectRing = 10;
constexpr std::int32_t kSectLastRing = 20;

}  // namespace

bool ActivityVO::haveOpenTime() const { return gameSystemPo && !gameSystemPo->openTime.empty(); }

// A recommendTimes of 0 means no target, so no box falls due.
bool ActivityVO::recommendTimesMeet() const {
    return gameSystemPo && gameSystemPo->recommendTimes != 0 && num >= gameSystemPo->recommendTimes;
}

bool ActivityVO::haveBoxToTake() const { return recommendTimesMeet() && boxState == 0; }

bool ActivityVO::compeleted() const {
    return gameSystemPo && gameSystemPo->maxTimes != 0 && num >= gameSystemPo->maxTimes && boxState != 0;
}

bool ActivityVO::requireLvMeetAndOpen() const {
    return isRequireLvMeet && (!haveOpenTime() || openStateByServer);
}

bool ActivityVO::requireLvMeetAndNotOpen() const {
    return isRequireLvMeet && haveOpenTime() && !openStateByServer;
}

// The first match wins: with recommendTimes 5, maxTimes 10 and num 10, the state is HaveBoxToTake
// while boxState is 0 and Compeleted after that. The box check precedes the level check, so a due
// box shows even when the level is not met.
ActivityState ActivityVO::getActivityState() {
    if (compeleted())
        oldState = ActivityState::Compeleted;
    else if (haveBoxToTake())
        oldState = ActivityState::HaveBoxToTake;
    else if (!isRequireLvMeet)
        oldState = ActivityState::RequireLvtNotMeet;
    else if (requireLvMeetAndOpen())
        oldState = ActivityState::RequireLvMeetAndOpen;
    else
        oldState = ActivityState::RequireLvMeetAndNotOpen;
    return oldState;
}

bool ActivityVO::IsShiMen20RingStateFinish() const {
    return tempData == 0 && id == kSectQuest && num == kSectLastRing;
}

// For the sect quest this is true at num 10 or 30 and false at 0, 15 and 20.
bool ActivityVO::IsShiMenInterputState() const {
    return id == kSectQuest && num != 0 && num % kSectRing == 0 && num != kSectLastRing;
}

std::string ActivityVO::buildOpenTimeStr() const {
    return gameSystemPo ? OpenTimeSpans::buildOpenTimeStr(gameSystemPo->openTime) : std::string();
}
