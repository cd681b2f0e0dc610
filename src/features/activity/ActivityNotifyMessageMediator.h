/*
 * Declares the mediator behind the reminders' list, which other code can ask for its view and its
 * activity model.
 */
#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ActivityNotifyMessageView;
class QOVActivityProxy;

// Opens the reminders' list screen when asked to. It holds the activity model it was built with.
class ActivityNotifyMessageMediator : public host::TableMediator<ActivityNotifyMessageMediator> {
public:
    static constexpr const char* NAME = "ActivityNotifyMessageMediator";
    static constexpr const char* kPath = "UI/ActivityNotify/ActivityNotifyMessagePrefab";

    ActivityNotifyMessageMediator();
    ~ActivityNotifyMessageMediator() override;
    static host::InterestTable<ActivityNotifyMessageMediator> Interests();

    ActivityNotifyMessageView* view() const { return view_.Get(); }
    QOVActivityProxy* Activities() const { return activityProxy; }

private:
    void OnOpen();

    QOVActivityProxy* activityProxy = nullptr;
    // Set by OnOpen's callback, so it is empty until the screen is first ready.
    host::Handle<ActivityNotifyMessageView> view_;
    // Holds this mediator's address for callbacks; the destructor sets that address to null.
    std::shared_ptr<ActivityNotifyMessageMediator*> self_;
};
