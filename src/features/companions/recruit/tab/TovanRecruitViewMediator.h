#pragma once

#include <cstdint>
#include <memory>

#include "core/model/IDataModel.h"
#include "features/companions/recruit/tab/TovanRecruitView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class TovanProxy;
class TovanRecContent;
namespace host {
class Notification;
}  // namespace host

// The recruit tab: both pools' stock, costs and free recruits, the recruit buttons, the ways to
// obtain the recruit item and the pool preview.
class TovanRecruitViewMediator : public host::TableMediator<TovanRecruitViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanRecruitViewMediator";
    static constexpr std::int32_t kCommon = 1;
    static constexpr std::int32_t kSuper = 2;
    static constexpr std::int32_t kCounterCap = 10;
    static constexpr std::int32_t kOpenGuide = 403;

    TovanRecruitViewMediator();
    ~TovanRecruitViewMediator() override;
    static host::InterestTable<TovanRecruitViewMediator> Interests();

    TovanRecruitView* view() const { return view_.Get(); }
    // The companion model, looked up when the mediator is made.
    TovanProxy* tovanProxy = nullptr;
    // The tab's state outlives the login: nothing to forget.
    void Reset() override {}

private:
    void OnOpen(const host::Notification& n);
    void OnRefresh();
    void BindButtons(TovanRecContent& half, std::int32_t type);
    void Fill();

    host::Handle<TovanRecruitView> view_;
    std::shared_ptr<TovanRecruitViewMediator*> self_;
};
