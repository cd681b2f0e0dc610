#pragma once

#include "features/activity/QOVActivityBaseMediator.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Notification;
}  // namespace host

class NewActivityView;
class QOVActivityLivePointBoxProxy;
class QOVActivityProxy;

// The activity hall's first tab: its screen under the hall's panel, fills and sorts
// its rows from today's activities and refills them on every numbers message.
class NewActivityMediator : public QOVActivityBaseMediator<NewActivityMediator> {
public:
    static constexpr const char* NAME = "NewActivityMediator";

    NewActivityMediator();
    static host::InterestTable<NewActivityMediator> Interests();

    NewActivityView* view() const { return view_.Get(); }
    QOVActivityProxy* activityProxy = nullptr;
    QOVActivityLivePointBoxProxy* boxProxy = nullptr;

    void fill();
    void sort();

private:
    void OnOpen(const host::Notification& n);
    void OnNumbers();
    void OnViewReady(NewActivityView& view);
    void Bind(NewActivityView& view);
    void Guide();
    bool Models();

    host::Handle<NewActivityView> view_;
};
