#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/guildwar/dividends/GangProfitView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GangProfitProxy;

// The guild dividend window: asks for the progress, opens (or rebuilds) on every answer with a tab
// per activity and the total, and shows the selected activity's milestones.
class GangProfitMediator : public host::TableMediator<GangProfitMediator> {
public:
    static constexpr const char* NAME = "GangProfitMediator";

    GangProfitMediator();
    ~GangProfitMediator() override;
    static host::InterestTable<GangProfitMediator> Interests();

    void OnShow();
    void ShowGangProfitView();
    void InitTabList();
    void ResetTabList(std::int32_t activityId);
    void OnClickBtnClose();

    GangProfitView* view() const { return view_.Get(); }
    std::vector<host::Handle<GangProfitTabView>> m_gptvList;
    std::vector<host::Handle<GangProfitValue>> m_gpvList;

private:
    void OnViewLoaded(GangProfitView& view);
    GangProfitProxy* Proxy();

    GangProfitProxy* proxy_ = nullptr;
    host::Handle<GangProfitView> view_;
    std::shared_ptr<GangProfitMediator*> self_;
};
