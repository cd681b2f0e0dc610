/*
 * Opens the trade hub on a requested page and loads each page when its tab is first chosen. OnOpen
 * stores the page with its extra values, checks its feature and asks for the hub; Loaded wires the
 * hub and selects a tab, and the view's Action_Int brings that choice to PageChoice. PageChoice
 * loads the page into its slot, or finds it there, and RaiseOpen then sends the page's own
 * notification with its root object. curIndex is the page wanted or shown, num the one last
 * handled by PageChoice.
 */
#include "features/shops/hub/CommerceTotalViewMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/hub/CommerceTotalView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"

namespace {

using N = NotificationConstant;

// A row's position is the page index, which is also the tab index and the List_Panel slot, so all
// three must keep the same order.
struct PageRow {
    const char* title;
    std::int32_t feature;
    const char* closedTip;
    const char* path;
    const char* open;
};
// clang-format off
constexpr PageRow kPages[CommerceTotalView::kPages] = {
    {"卖场", 5299, "卖场功能未开启", "UI/CommerceView/ShoppingView", N::SHOPPINGVIEW_OPEN},
    {"商会", 5234, "商会功能未开启", "UI/CommerceView/Panel_Commerce_01", N::COMMERCEVIEW_OPEN},
    {"商城", 5235, "商城功能未开启", "UI/CommerceView/Stroe", N::STORE_OPEN},
    {"月卡", 5236, "月卡功能未开启", "UI/CommerceView/MonthCardView", N::MONTHCARDVIEWOPEN},
    {"充值", 5237, "充值功能未开启", "UI/CommerceView/Panel_Recharge", N::RECHARGE_OPEN},
    {"特权", 5319, "VIP功能未开启", "UI/CommerceView/Panel_VIP", N::OPEN_VIP},
};
// clang-format on
// The features that hide a tab of the strip; the VIP tab is never hidden by them.
constexpr std::int32_t kMediatorTabFeatures[CommerceTotalView::kPages] = {5299, 5234, 5235, 5236, 5237, 0};
constexpr std::int32_t kGoldIngot = 100004;
constexpr std::int32_t kNoviceTrigger = 100;

// Guards the indexing of kPages and List_Panel, since page numbers also come from notification
// bodies: 5 passes, -1 and 6 do not.
bool ValidPage(std::int32_t page) {
    return page >= 0 && page < static_cast<std::int32_t>(CommerceTotalView::kPages);
}

}  // namespace

CommerceTotalViewMediator::CommerceTotalViewMediator()
    : TableMediator(NAME), self_(std::make_shared<CommerceTotalViewMediator*>(this)) {
    // Without a facade both pointers stay null, and Loaded then shows no red point on the mall
    // tab.
    if (host::Facade* facade = host::Facade::Current()) {
        stroeProxy = dynamic_cast<StoreProxy*>(facade->RetrieveProxy(StoreProxy::NAME));
        systemOpenProxy = facade->RetrieveProxy("SystemOpenProxy");
    }
    UIViewLoader::RegisterView<CommerceTotalView>(CommerceTotalView::kAssetName,
                                                  {CommerceTotalView::kAssetName});
}

CommerceTotalViewMediator::~CommerceTotalViewMediator() { *self_ = nullptr; }

host::InterestTable<CommerceTotalViewMediator> CommerceTotalViewMediator::Interests() {
    return {
        {N::COMMERCETOTALVIEW_OPEN, &CommerceTotalViewMediator::OnOpen},
        {N::COMMERCETOTALVIEW_RED_POINT, &CommerceTotalViewMediator::OnRedPoint},
        {N::SKIP_MOUTHCARDVIEW, &CommerceTotalViewMediator::OnSkipMonthCard},
    };
}

CommerceTotalView* CommerceTotalViewMediator::mCommerceTotalView() const { return view_.Get(); }

bool CommerceTotalViewMediator::PageOpen(std::int32_t page) {
    if (!ValidPage(page)) return false;
    if (SharedFactsSeams::SystemOpen(kPages[page].feature)) return true;
    PopTips::ShowPopTips(LocalizationText::GetText(kPages[page].closedTip));
    return false;
}

void CommerceTotalViewMediator::OnOpen(const host::Notification& notification) {
    // The body is either a list or a bare page number. {2, 7} means page 2 with curIndex02 at 7
    // and the other two at 0; an empty list leaves curIndex alone, so the hub opens on the page it
    // last had.
    if (const auto* values = std::any_cast<std::vector<std::int32_t>>(&notification.Body())) {
        if (!values->empty()) {
            // index remembers which page the three extra values are meant for, while curIndex
            // moves on with each tab choice.
            curIndex = index = (*values)[0];
            curIndex02 = values->size() > 1 ? (*values)[1] : 0;
            curIndex03 = values->size() > 2 ? (*values)[2] : 0;
            curIndex04 = values->size() > 3 ? (*values)[3] : 0;
        }
    } else if (const auto* page = std::any_cast<std::int32_t>(&notification.Body())) {
        curIndex = *page;
        curIndex02 = curIndex03 = curIndex04 = 0;
    } else {
        host::Log::Error("COMMERCETOTALVIEW_OPEN: the body names no page");
        return;
    }
    // A closed feature stops the whole request: the hub is not asked for, and PageOpen has shown
    // the tip.
    if (!PageOpen(curIndex)) return;
    // Cleared before the hub is asked for: a hub already open may answer at once.
    num = -1;
    OpenScreenFor<CommerceTotalView>(self_, CommerceTotalView::kPath,
                                     {CanvasLayerOption::Game, true, true, false},
                                     &CommerceTotalViewMediator::Loaded);
}

void CommerceTotalViewMediator::Loaded(CommerceTotalView& shown) {
    CommerceTotalView* hub = &shown;
    // Wiring is done only while no hub is held; a hub that is still there goes straight on to the
    // tab selection.
    if (!view_) {
        view_ = hub;
        // Creates cwd, which is dereferenced below. Action_Int is set only afterwards, so a
        // selection reported while the strip is being built would load no page.
        hub->CreateTabs();
        std::weak_ptr<CommerceTotalViewMediator*> self = self_;
        hub->Action_Int = [self](std::int32_t i) {
            // Two checks are needed: the lock fails when the slot itself is gone, and the inner
            // pointer is null when something else still holds the slot after the destructor ran.
            if (const auto alive = self.lock(); alive && *alive) (*alive)->PageChoice(i);
        };
        BindClick(hub->Btn_Close, self, &CommerceTotalViewMediator::Close);
        SendNotification(N::SHOPVIEW_CMD_POINT_CUMULATE, kGoldIngot);
    }
    CommerceTotalView& view = *view_;
    SendNotification(N::OPEN_NAVIGATION, std::string(CommerceTotalView::kAssetName));
    const auto& tabs = view.cwd->m_tabObjList;
    // The 0 entry of the VIP tab fails the "> 0" test, so that tab is left as it is.
    for (std::size_t k = 0; k < tabs.size() && k < CommerceTotalView::kPages; ++k)
        if (host::GameObject* tab = tabs[k].Get(); tab && kMediatorTabFeatures[k] > 0)
            tab->SetActive(SharedFactsSeams::SystemOpen(kMediatorTabFeatures[k]));
    if (curIndex != 0) {
        if (ValidPage(curIndex)) CommonWidget::SetSelectedByIndex(view.cwd.get(), curIndex, true);
    } else {
        // Page 0 takes the first active tab instead of a fixed one, so the visibility of the tabs
        // has to be settled before this.
        for (std::size_t k = 0; k < tabs.size(); ++k)
            if (host::GameObject* tab = tabs[k].Get(); tab && tab->ActiveSelf()) {
                CommonWidget::SetSelectedByIndex(view.cwd.get(), static_cast<std::int32_t>(k), true);
                break;
            }
    }
    // Selecting a tab can set off page notifications whose handlers may close the hub, so the
    // handle is tested again before the view is used.
    if (!view_) return;
    const bool mallRed = stroeProxy && stroeProxy->isReflush == 1;
    const ShopsSeams& cards = ShopsSeams::Instance();
    // The month card and the week card share one tab, so either of them lights its point.
    const bool cardRed = cards.monthCardCanTakeTime() >= 1 || cards.weekCardCanTakeTime() > 0;
    CommonWidget::ShowRedPoint(view.cwd.get(), kMallTab, mallRed);
    CommonWidget::ShowRedPoint(view.cwd.get(), kMonthCardTab, cardRed);
}

void CommerceTotalViewMediator::PageChoice(std::int32_t i) {
    CommerceTotalView* view = view_.Get();
    // Choosing the current page again does nothing. OnOpen sets num back to -1 so that a new
    // request for the same page is announced again.
    if (!view || i == num) return;
    if (ValidPage(i)) {
        if (view->List_Panel[static_cast<std::size_t>(i)]) {
            RaiseOpen(i);
        } else {
            OpenScreenFor<BaseUIView>(self_, kPages[i].path, {CanvasLayerOption::Game, false, false, false},
                                      [i](CommerceTotalViewMediator& me, BaseUIView& page) {
                                          CommerceTotalView* hub = me.view_.Get();
                                          if (!hub) return;
                                          host::Handle<host::GameObject>& slot =
                                              hub->List_Panel[static_cast<std::size_t>(i)];
                                          // Choosing tabs 2, 3 and 2 again while page 2 is still
                                          // loading can start two loads; the first to finish fills
                                          // the slot and the later one stops here.
                                          if (slot) return;
                                          host::GameObject& root = page.GetGameObject();
                                          slot = &root;
                                          root.SetParent(&hub->GetGameObject(), false);
                                          if (i == 1) root.GetTransform().SetLocalPosition(glm::vec3(0));
                                          // The player may have moved on during the load. If page
                                          // 2 arrives while curIndex is 3, it is kept hidden in
                                          // its slot but still announced.
                                          root.SetActive(i == me.curIndex);
                                          me.RaiseOpen(i);
                                      });
        }
        view->Text_Title->text = kPages[i].title;
        // Set without waiting for the load, so that a late page can compare itself with the latest
        // choice.
        curIndex = num = i;
        host::UserLines::Say(std::string("trade hub: page ") + std::to_string(i) + " \"" + kPages[i].title +
                             "\"");
    }
    // Also sent for an index outside the pages; only a missing hub or a repeated choice skips it.
    SendNotification(N::START_DO_NOVICE, kNoviceTrigger);
}

void CommerceTotalViewMediator::RaiseOpen(std::int32_t page) {
    CommerceTotalView* view = view_.Get();
    host::GameObject* root = view ? view->List_Panel[static_cast<std::size_t>(page)].Get() : nullptr;
    if (!root) return;
    if (page == 1 || page == 2) {
        // After opening with {2, 7, 8, 9}, page 2 gets its root with 7, 8 and 9. If page 1 is
        // announced first, it gets zeros and the values are dropped.
        const bool named = index == page;
        std::vector<std::any> body{root, named ? curIndex02 : 0, named ? curIndex03 : 0,
                                   named ? curIndex04 : 0};
        // Cleared once copied into the body but before sending, so values set by a handler during
        // the send are not wiped.
        curIndex02 = curIndex03 = curIndex04 = 0;
        SendNotification(kPages[page].open, std::move(body));
    } else {
        SendNotification(kPages[page].open, root);
    }
}

void CommerceTotalViewMediator::Close() {
    if (!view_) return;
    // Pairs with the OPEN_NAVIGATION that Loaded sends under the same name.
    SendNotification(N::CLOSE_NAVIGATION, std::string(CommerceTotalView::kAssetName));
    UIManager::HideUI(CommerceTotalView::kAssetName, true, true);
}

void CommerceTotalViewMediator::OnSkipMonthCard() {
    CommerceTotalView* view = view_.Get();
    if (!view || !view->cwd) return;
    // Called directly to switch the slots and run Action_Int; the strip's own selection follows
    // with false, where Loaded passes true.
    view->OnTab(kMonthCardTab, true);
    CommonWidget::SetSelectedByIndex(view->cwd.get(), kMonthCardTab, false);
}

void CommerceTotalViewMediator::OnRedPoint(const std::vector<std::any>& body) {
    CommerceTotalView* view = view_.Get();
    if (!view || !view->cwd) return;
    // any_cast matches the exact type, so {3, true} is accepted, while {3, 1} is logged and
    // dropped.
    const auto* page = body.size() > 0 ? std::any_cast<std::int32_t>(&body[0]) : nullptr;
    const auto* show = body.size() > 1 ? std::any_cast<bool>(&body[1]) : nullptr;
    if (!page || !show) {
        host::Log::Error("COMMERCETOTALVIEW_RED_POINT: the body is not {page, shown}");
        return;
    }
    // Set before the scan below so that the new state counts. Clearing tab 3 while tab 2 is still
    // lit sends 1; clearing the last lit one sends 0.
    CommonWidget::ShowRedPoint(view->cwd.get(), *page, *show);
    bool any = false;
    for (host::GameObject* point : CommonWidget::GetRedPoint(view->cwd.get()))
        if (point && point->ActiveSelf()) any = true;
    SendNotification(N::MALL_RED_POINT, std::int32_t{any ? 1 : 0});
    host::UserLines::Say(std::string("trade hub: the red point of tab ") + std::to_string(*page) +
                         (*show ? " is shown" : " is cleared"));
}
