/*
 * Fills whichever of the four recharge-total pages the event window shows and keeps it current. A
 * show notification brings the page and its event row; OnShow binds the page, prepares the tier
 * cells and draws them. An update notification goes through Refresh, which redraws the amount and
 * the cells of the page still held. Both paths fetch the event's record anew and end in
 * RefreshList, so an update does nothing until a showing has set the page and the row.
 */
#include "features/welfare/newarea/pages/RechargeTotalMediators.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/PageEnterData.h"
#include "features/welfare/newarea/pages/RechargeRewardItem.h"
#include "features/welfare/newarea/pages/RechargeTotalPages.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kRechargeTab = 4;

}  // namespace

RechargeTotalMediator::RechargeTotalMediator(const std::string& name, bool moneyWhenShown)
    : host::Mediator(name), moneyWhenShown_(moneyWhenShown) {
    DataModelManager::RegisterDataModel(this);
}

RechargeTotalMediator::~RechargeTotalMediator() = default;

std::vector<std::string> RechargeTotalMediator::ListNotificationInterests() const {
    return {N::SHOW_NEWAREAACTIVITYPAGE, N::ONUPDATE_NEWAREAACTIVITY};
}

void RechargeTotalMediator::HandleNotification(const host::Notification& notification) {
    if (notification.Name() == N::SHOW_NEWAREAACTIVITYPAGE) {
        if (const PageEnterData* data = notification.BodyAs<PageEnterData>()) OnShow(*data);
        return;
    }
    if (page_) Refresh();
}

// None without a model, before the first showing, or when the model holds no record of the event.
// It is asked for at each use, so a record replaced by the server is not read through an old
// pointer.
const NewAreaActivitySVO* RechargeTotalMediator::Record() const {
    const NewAreaProxy* proxy = NewAreaProxy::Current();
    return proxy && StartLPo ? proxy->GetActivityByActivityId(StartLPo->activityId) : nullptr;
}

void RechargeTotalMediator::OnShow(const PageEnterData& data) {
    // A page of another class casts to none, which drops the page held before and makes later
    // updates do nothing.
    RechargeTotalPage* page = OwnPage(data.Page.Get());
    page_ = page;
    if (!page || !data.Po) {
        page_.Reset();
        return;
    }
    StartLPo = *data.Po;
    if (!tiersBuilt_) {
        ItemDataList = NewAreaProxy::analysisData(*StartLPo);
        tiersBuilt_ = true;
    }
    page->Bind();
    const NewAreaActivitySVO* record = Record();
    if (record) page->vo = *record;
    if (record && moneyWhenShown_) page->AccumulativeMoney->text = std::to_string(record->Param0);
    page->Desc->text = StartLPo->getTittleDes();
    host::GameObject& parent = *page->ItemParent;
    // Cells are hidden before the record is checked; RefreshList shows again those it fills, so a
    // page without a record shows no leftover tiers.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) parent.GetChild(i).SetActive(false);
    // Tops up to one cell per tier: with 5 tiers and 2 children it makes 3, and the next showing
    // makes none.
    while (parent.ChildCount() < ItemDataList.size())
        host::GameObject::Instantiate(*page->ItemTemplate, &parent).SetName("RechargeRewardItem");
    PointerClickListener::Bind(host::Handle<host::Button>(page->RechargeBtn), nullptr,
                               [] { NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargeTab); });
    // The title and the button are set by now, so they do not depend on a record being there.
    if (!record) {
        host::Log::Warning("new-server events: no record of event " + std::to_string(StartLPo->activityId) +
                           " for its page");
        return;
    }
    RefreshList(*record);
}

void RechargeTotalMediator::Refresh() {
    RechargeTotalPage* page = page_.Get();
    const NewAreaActivitySVO* record = Record();
    if (!page || !record) return;
    // The amount is written before the counters are parsed, so it moves on even when RefreshList
    // leaves the list as it was.
    page->AccumulativeMoney->text = std::to_string(record->Param0);
    RefreshList(*record);
}

void RechargeTotalMediator::RefreshList(const NewAreaActivitySVO& record) {
    RechargeTotalPage* page = page_.Get();
    if (!page) return;
    auto counters = NewAreaProxy::analysisVO(record, ItemDataList);
    // A counter naming no tier is malformed: the proxy logged it, and the list stays as it was.
    if (!counters) return;
    ItemDataVoList = std::move(*counters);
    host::GameObject& parent = *page->ItemParent;
    for (std::size_t i = 0; i < ItemDataList.size() && i < parent.ChildCount(); ++i) {
        host::GameObject& cell = parent.GetChild(i);
        const ItemDataPo& tier = ItemDataList[i];
        const auto found = ItemDataVoList.find(tier.par1);
        // A tier's par1 is the key of its counter. A tier the record does not mention is still
        // drawn, with a default counter.
        const ItemDataVo counter = found == ItemDataVoList.end() ? ItemDataVo{} : found->second;
        cell.GetOrAddComponent<RechargeRewardItem>().UpdateRechargeRewardItem(tier, counter, *StartLPo,
                                                                              record);
        cell.SetActive(true);
    }
}

// The flag makes OnShow write the amount at once; with false the text waits for Refresh, which
// writes it for all four pages.
AccumulativeRechargeMediator::AccumulativeRechargeMediator() : RechargeTotalPageMediator(NAME, true) {
    UIViewLoader::RegisterView<AccumulativeRechargePage>(AccumulativeRechargePage::kAssetName);
}

DailyCumulativeRechargeMediator::DailyCumulativeRechargeMediator() : RechargeTotalPageMediator(NAME, true) {
    UIViewLoader::RegisterView<DailyCumulativeRechargePage>(DailyCumulativeRechargePage::kAssetName);
}

SingleOrderRechargeMediator::SingleOrderRechargeMediator() : RechargeTotalPageMediator(NAME, false) {
    UIViewLoader::RegisterView<SingleOrderRechargePage>(SingleOrderRechargePage::kAssetName);
}

DailyRechargeMediator::DailyRechargeMediator() : RechargeTotalPageMediator(NAME, false) {
    UIViewLoader::RegisterView<DailyRechargePage>(DailyRechargePage::kAssetName);
}
