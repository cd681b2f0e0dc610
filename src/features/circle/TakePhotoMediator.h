#pragma once

#include "core/bus/Notifier.h"
#include "core/facade/Placeholders.h"

// PLACEHOLDER: looks up "TakePhotoProxy" and creates its subscription notifier bound to itself, as the real
// constructor does. It binds no handler yet: the photo mode is not built.
class TakePhotoMediator : public PlaceholderMediator {
public:
    static constexpr const char* NAME = "TakePhotoMediator";

    TakePhotoMediator();

    const Notify::Notifier& SubscriptionNotifier() const { return notifier_; }

private:
    Notify::Notifier notifier_;
};
