#pragma once

#include <cstdint>
#include <functional>

#include "base/time/DateTime.h"

enum class NotifyMessageType : std::int32_t { Activity = 1, Team = 2 };

// One reminder on the HUD's notify strip: an activity that has just opened, or applicants waiting
// for the player's team. Made with a type and an id; the activity model fills the two actions.
struct ActivityNotifyMessageVo {
    // Every team reminder shares this id, so that there is at most one.
    static constexpr std::int32_t kTeamId = 10000;
    static constexpr std::int32_t kTeamSortScore = 1000;

    ActivityNotifyMessageVo(std::int32_t type, std::int32_t madeWithId);

    std::int32_t id = 0;
    // The device's local time when the reminder was made.
    DateTime notifyTime;
    NotifyMessageType notifyType = NotifyMessageType::Activity;
    // The go-to, called with `id`.
    std::function<void(std::int32_t id)> action;
    std::function<void()> closeAction;
    std::int32_t sortScore = 0;
    // What the reminder was made with; its close removes it by these.
    std::int32_t madeType = 0;
    std::int32_t madeId = 0;

    bool isActivity() const { return notifyType == NotifyMessageType::Activity; }
};
