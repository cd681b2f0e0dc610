#pragma once

#include "features/activity/QOVActivityBaseMediator.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Notification;
}  // namespace host

class ActiveDegreeView;
class QOVActivityLivePointBoxProxy;
class QOVActivityProxy;

// The activity hall's second tab: its screen under the hall's panel, fills its rows,
// its boxes and the day's points, and refreshes them as the numbers and the boxes change.
class ActiveDegreeMediator : public QOVActivityBaseMediator<ActiveDegreeMediator> {
public:
    static constexpr const char* NAME = "ActiveDegreeMediator";

    ActiveDegreeMediator();
    static host::InterestTable<ActiveDegreeMediator> Interests();

    ActiveDegreeView* view() const { return view_.Get(); }
    QOVActivityProxy* activityProxy = nullptr;
    QOVActivityLivePointBoxProxy* boxProxy = nullptr;

    void fill();
    void sort();
    void refreshBoxes();
    void refreshPoints();

private:
    void OnOpen(const host::Notification& n);
    void OnNumbers();
    void OnBoxes();
    void OnHide() {}
    void OnViewReady(ActiveDegreeView& view);
    void Bind(ActiveDegreeView& view);
    void Guide();
    bool Models();

    host::Handle<ActiveDegreeView> view_;
};
