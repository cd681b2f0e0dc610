/*
 * Links the drinking panel to BotProxy: notifications open, hide or redraw it, and its buttons
 * become requests to the proxy. Open binds a new view once and then draws it through refreshState,
 * which the count and item notifications also use. The state shown is read from the proxies at
 * each redraw, so none is stored here.
 */
#include "map/tavern/BotMediator.h"

#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "map/tavern/BotProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
}

// The proxy may be missing at this point; Proxy() looks again when it is needed. The shared self_
// cell lets clicks notice that the mediator is gone.
BotMediator::BotMediator() : TableMediator(NAME), self_(std::make_shared<BotMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) botProxy = facade->RetrieveProxy<BotProxy>();
    UIViewLoader::RegisterView<BotView>(BotView::kAssetName, {BotView::kAssetName});
}

BotMediator::~BotMediator() { *self_ = nullptr; }

host::InterestTable<BotMediator> BotMediator::Interests() {
    using M = BotMediator;
    return {
        {N::SHOW_BOT_VIEW, &M::Open},        {N::HIDE_BOT_VIEW, &M::Hide},
        {N::LEAVE_BOT_AREA, &M::Hide},       {N::UPDATE_BOT_TIME, &M::refreshState},
        {N::GET_ITEM_ZAD, &M::refreshState}, {N::POINTER_ON_NONE_UI, &M::OnPointerOnNone},
    };
}

BotProxy* BotMediator::Proxy() {
    if (!botProxy) botProxy = BotProxy::Current();
    return botProxy;
}

void BotMediator::Open() {
    std::weak_ptr<BotMediator*> self = self_;
    OpenScreenFor<BotView>(
        self_, BotView::kPath, {CanvasLayerOption::Game, false, false, false},
        [self](BotMediator& mediator, BotView& view) {
            // Read before view_ is assigned, as afterwards the view would never count as new.
            const bool fresh = !mediator.view_.Get();
            mediator.view_ = &view;
            view.BindParts();
            // Clicks are bound once per view; reopening the same one must not bind them again.
            if (fresh) {
                BindClick(view.btnClose, self, &BotMediator::Hide);
                BindClick(view.btnAddBotItem, self, [](BotMediator& m) {
                    if (BotProxy* proxy = m.Proxy())
                        m.SendNotification(N::SHOW_GET_WAY_VIEW,
                                           std::vector<std::int32_t>{proxy->botItemId(), 1});
                });
                BindClick(view.btnStartCostItem, self, [](BotMediator& m) {
                    if (BotProxy* proxy = m.Proxy()) proxy->requestCostItem();
                });
                BindClick(view.btnContinue, self, [](BotMediator& m) {
                    if (BotProxy* proxy = m.Proxy()) proxy->requestBot();
                });
            }
            // Runs at each opening, since refreshState does nothing while no view exists and
            // changes may have been missed.
            mediator.refreshState();
        });
}

void BotMediator::Hide() {
    // The view is hidden, not released, so view_ can still hold it at the next Open.
    if (BotView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), false, false);
}

void BotMediator::refreshState() {
    BotView* view = view_.Get();
    BotProxy* proxy = Proxy();
    if (!view || !proxy) return;
    const ItemProxy* items = ItemProxy::Current();
    const std::int32_t itemId = proxy->botItemId();
    // Without an ItemProxy the panel shows 0 items owned.
    view->showView(proxy->currentLeftTime, proxy->maxPoints(),
                   items ? items->GetParcelItemNumByID(itemId) : 0, itemId);
}

// Runs whether or not the panel is open; any further condition is up to stopBotRequest.
void BotMediator::OnPointerOnNone() {
    if (BotProxy* proxy = Proxy()) proxy->stopBotRequest();
}
