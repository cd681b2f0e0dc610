#pragma once

#include <cstdint>

#include "core/net/ProtocolIn.h"
#include "features/activity/QOVActivityBaseMediator.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Notification;
class Proxy;
}  // namespace host

class QOVActivityLivePointBoxProxy;
class QOVActivityProxy;
class QOVActivityUIView;
class QOVActivitypanelBossViewProxy;

// The activity hall: opens on a tab (and an activity's details), shows the panel of the selected
// tab and tells that tab's mediator to fill it, lights each tab's red point, and closes.
class QOVActivityUIMediator : public QOVActivityBaseMediator<QOVActivityUIMediator> {
public:
    static constexpr const char* NAME = "QOVActivityUIMediator";
    static constexpr std::int32_t kCampCount = ProtocolIn::CMD_CAMP_GETCOUNT;

    QOVActivityUIMediator();
    static host::InterestTable<QOVActivityUIMediator> Interests();

    QOVActivityUIView* view() const { return view_.Get(); }
    // The tab an opening selects, then the tab last selected.
    std::int32_t curTabIndex = 0;

    QOVActivityLivePointBoxProxy* livePointBoxProxy = nullptr;
    // The camp and battle models, asked through the hall's seams while their classes are not here.
    host::Proxy* campProxy = nullptr;
    host::Proxy* battleProxy = nullptr;
    QOVActivityProxy* activityProxy = nullptr;
    QOVActivitypanelBossViewProxy* bossViewProxy = nullptr;

    void TabOnValueChanged(host::GameObject* tab, std::int32_t index, bool selected);
    void UpdateRedPoint();

private:
    void OnOpen(const host::Notification& n);
    void OnClose();
    void OnShowPanelAndDetail(std::int32_t id);
    void OnLoaded(QOVActivityUIView& loaded, std::int32_t detailId);
    void BtnCloseOnClick();

    host::Handle<QOVActivityUIView> view_;
};
