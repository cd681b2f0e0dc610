/*
 * Fills the fund, consumption and functional pages of the event window. A show notification brings
 * the page and its table row, which are kept; an update notification fills the kept page again
 * from the proxy's current data. The base class does the shared work of computing states, feeding
 * the list and setting the title. Each subclass adds its state list and, where it has them, its
 * own button and widgets.
 */
#include "features/welfare/newarea/pages/ActivityEntryMediators.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/welfare/newarea/NewAreaActivityIds.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/PageEnterData.h"
#include "features/welfare/newarea/pages/ActivityEntryItems.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kRechargeTab = 4;

// Ties the type name used in UI templates to the C++ cell class. The JSON settings passed along
// aren't read.
template <class Cell>
void RegisterCell() {
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}

}  // namespace

ActivityEntryMediator::ActivityEntryMediator(const std::string& name) : host::Mediator(name) {}

std::vector<std::string> ActivityEntryMediator::ListNotificationInterests() const {
    return {N::SHOW_NEWAREAACTIVITYPAGE, N::ONUPDATE_NEWAREAACTIVITIES};
}

// Only two notifications are subscribed, so whatever isn't a show is an update. A show with a body
// of another type is dropped.
void ActivityEntryMediator::HandleNotification(const host::Notification& notification) {
    if (notification.Name() == N::SHOW_NEWAREAACTIVITYPAGE) {
        if (const PageEnterData* data = notification.BodyAs<PageEnterData>()) OnShow(*data);
        return;
    }
    if (page_) Fill();
}

// Each of these mediators hears each show. One whose page class doesn't match ends up with an
// empty `page_`, so later updates no longer fill its former page. Bind must come before Fill,
// which writes through the page's widget pointers. A show without a row keeps the earlier row.
void ActivityEntryMediator::OnShow(const PageEnterData& data) {
    page_ = OwnPage(data.Page.Get());
    if (data.Po) po = *data.Po;
    ActivityEntryPage* page = page_.Get();
    if (!page) return;
    page->Bind();
    Fill();
    BindButton(*page);
}

void ActivityEntryMediator::Fill() {
    ActivityEntryPage* page = page_.Get();
    NewAreaProxy* proxy = NewAreaProxy::Current();
    if (!page || !po || !proxy) return;
    const std::vector<ItemDataPo> entries = NewAreaProxy::analysisData(*po);
    // The states first: the cells read them when the list draws them.
    KeepStates(*proxy, entries);
    // `entries` ends with this call, so the list gets shared copies that live on in `entries_`.
    // They are made anew on each fill.
    entries_.clear();
    for (const ItemDataPo& entry : entries) entries_.push_back(std::make_shared<ItemDataPo>(entry));
    page->List->InitRendererList(nullptr, nullptr);
    page->List->SetDataProvider(MakeListRecords(entries_));
    page->Title->text = po->getTittleDes();
    FillOwn(*page, *proxy);
}

ActivityFundMediator::ActivityFundMediator() : ActivityEntryMediator(NAME) {
    UIViewLoader::RegisterView<ActivityFundPage>(ActivityFundPage::kAssetName);
    RegisterCell<ActivityFundItem>();
}

// The cast relies on OwnPage having let through only this mediator's page class; FillOwn relies on
// the same.
void ActivityFundMediator::BindButton(ActivityEntryPage& page) {
    auto& fund = static_cast<ActivityFundPage&>(page);
    ::BindClick(fund.buyBtn, self_, &ActivityFundMediator::Buy);
}

// Runs on each fill, so the update that follows a purchase also hides the button.
void ActivityFundMediator::FillOwn(ActivityEntryPage& page, NewAreaProxy& proxy) {
    static_cast<ActivityFundPage&>(page).buyBtn->GetGameObject().SetActive(!proxy.isBuyInvestFund());
}

// Called for what it stores, not for its result: the cells read the kept list through
// getActivityFundState.
void ActivityFundMediator::KeepStates(NewAreaProxy& proxy, const std::vector<ItemDataPo>& entries) {
    proxy.getActivityFundStateList(entries);
}

// `par3` holds the currency and the price. For "3|980" the bar is at 1, which gives currency 3 and
// price 980. Without a bar there is no price, so the purchase stops with a warning.
void ActivityFundMediator::Buy() {
    if (!po) return;
    const std::size_t bar = po->par3.find('|');
    const auto currency = screen_parts::Integer(std::string_view(po->par3).substr(0, bar));
    const auto price = bar == std::string::npos
                           ? std::nullopt
                           : screen_parts::Integer(std::string_view(po->par3).substr(bar + 1));
    if (!currency || !price) {
        host::Log::Warning("new-server events: the fund row " + std::to_string(po->id) + " prices \"" +
                           po->par3 + "\", no currency and price");
        return;
    }
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without a points proxy the balance counts as 0. A balance equal to the price is enough: 980
    // buys at 980, 979 brings up the tip. The currency id is also the item id that names it in the
    // tip.
    if ((points ? points->getPoint(*currency) : 0) < *price) {
        const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(*currency);
        PopTips::ShowPopTips((item ? item->name : std::string()) + "不足!");
        return;
    }
    host::UserLines::Say("new-server events: buys the fund of event " + std::to_string(po->activityId));
    if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->investfundBuy(po->activityId);
}

ActivityConsumeMediator::ActivityConsumeMediator() : ActivityEntryMediator(NAME) {
    UIViewLoader::RegisterView<ActivityConsumePage>(ActivityConsumePage::kAssetName);
    RegisterCell<ActivityConsumeItem>();
}

// The button opens the commerce window, with kRechargeTab as the notification's body. The handler
// captures nothing, so it doesn't depend on the mediator or the page.
void ActivityConsumeMediator::BindButton(ActivityEntryPage& page) {
    auto& consume = static_cast<ActivityConsumePage&>(page);
    PointerClickListener::Bind(host::Handle<host::Button>(consume.RechargeBtn), nullptr,
                               [] { NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargeTab); });
}

void ActivityConsumeMediator::FillOwn(ActivityEntryPage& page, NewAreaProxy& proxy) {
    auto& consume = static_cast<ActivityConsumePage&>(page);
    const NewAreaActivitySVO* record = proxy.GetActivityByActivityId(ToInt(NewAreaActivityIds::ConsumeFund));
    if (!record) {
        host::Log::Warning("new-server events: no consumption record for its page");
        consume.record.reset();
        return;
    }
    consume.AccumulativeConsume->text = std::to_string(record->Param0);
    // The page keeps a copy because the proxy replaces its record when a new one of that kind
    // arrives, which would leave a pointer dangling.
    consume.record = *record;
}

void ActivityConsumeMediator::KeepStates(NewAreaProxy& proxy, const std::vector<ItemDataPo>& entries) {
    proxy.getActivityConsumeStateList(entries);
}

ActivityFunctionalMediator::ActivityFunctionalMediator() : ActivityEntryMediator(NAME) {
    UIViewLoader::RegisterView<ActivityFunctionalPage>(ActivityFunctionalPage::kAssetName);
    RegisterCell<ActivityFunctionalItem>();
}

// Only the kept list differs here; ActivityFunctionalItem reads it back by index.
void ActivityFunctionalMediator::KeepStates(NewAreaProxy& proxy, const std::vector<ItemDataPo>& entries) {
    proxy.getActivityFunctionalStateList(entries);
}
