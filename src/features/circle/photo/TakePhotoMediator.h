#pragma once

#include <cstdint>

#include "core/bus/Notifier.h"
#include "host/mvc/InterestTable.h"

class TakePhotoProxy;

// The photo mode's mediator, as far as the relations' photos use it: a capture of the screen
// without the photo panel. The panel itself (its preview modes and settings) is the photo mode's,
// which grows this class; the relations open none of those modes.
class TakePhotoMediator : public host::TableMediator<TakePhotoMediator> {
public:
    static constexpr const char* NAME = "TakePhotoMediator";

    TakePhotoMediator();
    static host::InterestTable<TakePhotoMediator> Interests();

    const Notify::Notifier& SubscriptionNotifier() const { return notifier_; }

private:
    void OnOpen(std::int32_t openMode);

    TakePhotoProxy* proxy_ = nullptr;
    Notify::Notifier notifier_;
};
