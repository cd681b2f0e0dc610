#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/time/ExactTimeRecord.h"

// How the window draws an event's rows.
enum class OperateActivityType : std::int32_t { NONE = 0, LIMIT_TIME_BUY = 1, EXCHANGE = 2, CONSUME = 3 };

// Whether a row can be taken: not yet, now, or no more.
enum class OperateActivityState : std::int32_t { NONE = 0, MEET_CONDITION = 1, FINISHED = 2 };

// One reward row of a running event. The state and the times left are worked out at every
// progress message; until the first one the row cannot be taken and has none left.
struct OperateListRewardData {
    std::int32_t activityId = 0;
    std::int32_t gearId = 0;
    // The price ("currency|price"), the items given ("id|count,..."), or the threshold, by type.
    std::string aGearReward;
    std::int32_t aGearOrder = 0;
    std::int32_t times = 0;
    // The reward, "id|count,...".
    std::string item;
    std::string desc;
    OperateActivityType activityType = OperateActivityType::NONE;
    OperateActivityState state = OperateActivityState::NONE;
    std::int32_t leftTime = 0;
};

// One running event: its kind, server times, texts ("menu|prefix|second line"), banner address and
// rows in message order.
struct OperateListData {
    std::int32_t activityId = 0;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;
    std::int32_t closeTime = 0;
    std::string name;
    std::string aGearBanner;
    OperateActivityType activityType = OperateActivityType::NONE;
    std::vector<std::shared_ptr<OperateListRewardData>> rewardList;
    // The window's countdown, started when the record was made; none where no engine keeps time.
    std::optional<ExactTimeRecord> Record;
    bool IsSelect = false;
};

// The player's progress in one event.
struct OperateInfoData {
    std::int32_t activityId = 0;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;
    std::int32_t closeTime = 0;
    std::int32_t Param0 = 0;
    std::int32_t Param1 = 0;
    std::int32_t Param2 = 0;
    std::string Params;
    std::string Param3;
    std::string Param4;
    std::string Param5;
};
