#pragma once

#include "core/bus/Notifier.h"
#include "core/facade/Placeholders.h"

// PLACEHOLDER: looks up "TeamProxy" and creates its subscription notifier bound to itself, as the real
// constructor does. It binds no handler yet: the team-target screen is not built.
class TeamTargetSelectMediator : public PlaceholderMediator {
public:
    static constexpr const char* NAME = "TeamTargetSelectMediator";

    TeamTargetSelectMediator();

    const Notify::Notifier& SubscriptionNotifier() const { return notifier_; }

private:
    Notify::Notifier notifier_;
};
