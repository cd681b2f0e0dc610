#pragma once

#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ActivityItem;
class GangActivityView;
class QOVActivityProxy;

// The guild activity list, opened from the HUD's guild-activity entry: one cell per guild
// activity ordered by position, refreshed when the extra awards or the activity numbers change.
class GangActivityMediator : public host::TableMediator<GangActivityMediator> {
public:
    static constexpr const char* NAME = "GangActivityMediator";

    GangActivityMediator();
    ~GangActivityMediator() override;
    static host::InterestTable<GangActivityMediator> Interests();

    GangActivityView* view() const { return view_.Get(); }
    // The cells in container order, active or not.
    std::vector<ActivityItem*> cells() const;

    void UpdateUI();
    void CloseView();

private:
    void OnOpen();
    void OnRefresh();
    void OnViewReady(GangActivityView& view);

    QOVActivityProxy* activityProxy = nullptr;
    host::Handle<GangActivityView> view_;
    std::shared_ptr<GangActivityMediator*> self_;
};
