/*
 * Connects the total recharge gold page with the event model. A showing stores the page and its
 * event row, wires the callbacks and draws; a later update of the events draws again through the
 * same setData. A tap on a tier comes back from the row through the page's callback to TakeReward,
 * which turns the position into a threshold and sends the request.
 */
#include "features/welfare/newarea/pages/TotalRechargeGoldMediator.h"

#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/PageEnterData.h"
#include "features/welfare/newarea/pages/EventPageText.h"
#include "features/welfare/newarea/pages/TotalRechargeGoldView.h"
#include "features/welfare/newarea/pages/TotalRechargeTypeGoldItemView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kRechargeTab = 4;

}  // namespace

TotalRechargeGoldMediator::TotalRechargeGoldMediator()
    : TableMediator(NAME), m_Proxy(NewAreaProxy::Current()) {
    UIViewLoader::RegisterView<TotalRechargeGoldView>(TotalRechargeGoldView::kAssetName);
}

host::InterestTable<TotalRechargeGoldMediator> TotalRechargeGoldMediator::Interests() {
    using M = TotalRechargeGoldMediator;
    return {
        {N::SHOW_NEWAREAACTIVITYPAGE, &M::OnShow},
        {N::ONUPDATE_NEWAREAACTIVITIES, &M::setData},
    };
}

void TotalRechargeGoldMediator::OnShow(const PageEnterData& data) {
    page_ = data.PageAs<TotalRechargeGoldView>();
    if (data.Po) StartLPo = *data.Po;
    TotalRechargeGoldView* page = page_.Get();
    if (!page) return;
    page->Bind();
    // The callback must be set before setData, because the page copies it into each row as it
    // draws. It reaches the mediator through a weak pointer to a slot that the destructor sets to
    // null, so a tap after the mediator is gone does nothing.
    page->actionTakeReward = [self = std::weak_ptr<TotalRechargeGoldMediator*>(self_)](std::size_t index) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->TakeReward(index);
    };
    BindClick(page->btnCharge, self_,
              [](TotalRechargeGoldMediator&) { NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargeTab); });
    setData();
}

void TotalRechargeGoldMediator::setData() {
    TotalRechargeGoldView* page = page_.Get();
    NewAreaProxy* proxy = m_Proxy;
    if (!page || !StartLPo || !proxy) return;
    NewAreaActivitySVO* record = proxy->GetActivityByActivityId(StartLPo->activityId);
    if (!record) {
        host::Log::Warning("new-server events: no record of event " + std::to_string(StartLPo->activityId) +
                           ", the total recharge gold page draws nothing");
        return;
    }
    // The tiers are written into the model's own record, and this must come before the page's
    // setData, which copies the record and takes its rows from datas.
    record->datas = NewAreaProxy::analysisData(*StartLPo);
    page->setData(*record, StartLPo->getTittleDes());
}

void TotalRechargeGoldMediator::TakeReward(std::size_t index) {
    if (!StartLPo) return;
    // The row's position picks the threshold: with par1 "100|500|1000", index 1 asks for type 500
    // and index 3 is past the end and sends nothing. The rows split the same text, so a row's
    // position and its threshold agree.
    const std::vector<std::string> thresholds = StringUtil::Split(StartLPo->par1, '|', StringUtil::SplitEmpty::NoneForEmptyText);
    if (index >= thresholds.size()) return;
    const GetRewardRequestVo request{StartLPo->activityId, StartLPo->id,
                                     event_page_text::Number(thresholds[index], "tier"), 1};
    host::UserLines::Say("new-server events: takes tier " + thresholds[index] + " of event " +
                         std::to_string(request.activityId));
    if (m_Proxy) m_Proxy->SendGetReward(request);
}
