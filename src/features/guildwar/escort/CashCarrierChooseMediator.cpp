/*
 * Opens the escort window on a notification, draws the carts from the proxy's list and turns
 * button clicks into proxy requests. Showing an already open window only refills it; otherwise the
 * screen is loaded first and filled in OnViewLoaded. The cart list, the current cart and the guild
 * funds live in the proxy, which must have updated them before it sends the show notification.
 * Closing drops the view handle, so the next show loads the screen again.
 */
#include "features/guildwar/escort/CashCarrierChooseMediator.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/guildwar/escort/CashCarrierItemView.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;

std::string Cost(std::int64_t value, bool red) {
    return std::string(red ? "<color=#C41435FF>" : "<color=#FFFFFFFF>") + std::to_string(value) + "</color>";
}
}  // namespace

CashCarrierChooseMediator::CashCarrierChooseMediator()
    : TableMediator(NAME), self_(std::make_shared<CashCarrierChooseMediator*>(this)) {
    points_ = ResourcePointProxy::Current();
    UIViewLoader::RegisterView<CashCarrierView>(CashCarrierView::kAssetName, {CashCarrierView::kAssetName});
}

// The holder self_ is shared with the screen opening and the click bindings; nulling it leaves
// them a null pointer instead of one to a destroyed mediator.
CashCarrierChooseMediator::~CashCarrierChooseMediator() { *self_ = nullptr; }

host::InterestTable<CashCarrierChooseMediator> CashCarrierChooseMediator::Interests() {
    using M = CashCarrierChooseMediator;
    return {
        {N::SHOW_CASH_CARRIER_VIEW, &M::OnShow},
        {N::CLOSE_CASH_CARRIER_VIEW, &M::Close},
    };
}

void CashCarrierChooseMediator::OnShow() {
    if (!proxy_) proxy_ = CashCarrierProxy::Current();
    if (!points_) points_ = ResourcePointProxy::Current();
    if (view()) {
        NotifyFacade(N::OPEN_NAVIGATION, std::string(CashCarrierView::kAssetName));
        Fill();
        return;
    }
    OpenScreenFor<CashCarrierView>(self_, CashCarrierView::kPath,
                                   {CanvasLayerOption::Game, true, true, false},
                                   &CashCarrierChooseMediator::OnViewLoaded);
}

void CashCarrierChooseMediator::OnViewLoaded(CashCarrierView& view) {
    view_ = &view;
    view.DeclareWidgets();
    using M = CashCarrierChooseMediator;
    // A request on the carts of the scene the player stands in; nothing outside a scene.
    const auto inScene = [](auto request) {
        // The scene is looked up at the click, not at binding, so a window kept open across a map
        // change sends the new scene's id.
        return [request](M& m) {
            if (m.proxy_ && SceneController::curScenePo) request(*m.proxy_, SceneController::curScenePo->id);
        };
    };
    BindClick(view.BtnUpgradeCostGold, self_,
              inScene([](CashCarrierProxy& carts, std::int32_t scene) { carts.requestUpgrade(1, scene); }));
    BindClick(view.BtnUpgradeCostGuildMoney, self_,
              inScene([](CashCarrierProxy& carts, std::int32_t scene) { carts.requestUpgrade(2, scene); }));
    BindClick(view.BtnRun, self_,
              inScene([](CashCarrierProxy& carts, std::int32_t scene) { carts.requestRun(scene); }));
    BindClick(view.BtnClose, self_, &M::Close);
    // Zero means no cart is chosen yet, so the camp's first cart in this scene is taken. This has
    // to precede Fill, because DrawCosts looks up the current cart.
    if (proxy_ && proxy_->curCarrier == 0 && SceneController::curScenePo)
        proxy_->curCarrier = proxy_->getFirstCarrier(SceneController::curScenePo->id);
    NotifyFacade(N::OPEN_NAVIGATION, std::string(CashCarrierView::kAssetName));
    Fill();
}

void CashCarrierChooseMediator::Fill() {
    CashCarrierView* shown = view();
    // An empty list, as left by a scene without an escort row, changes nothing on screen.
    if (!shown || !proxy_) return;
    // Only a whole list of six carts is drawn.
    if (proxy_->listCashCarrierVo.size() != CashCarrierView::kCarts) return;
    const std::vector<CashCarrierItemView*> carts = shown->CartViews();
    for (std::size_t i = 0; i < carts.size(); ++i) carts[i]->Draw(proxy_->listCashCarrierVo[i]);
    DrawCosts(*shown);
}

void CashCarrierChooseMediator::DrawCosts(CashCarrierView& shown) {
    if (!SceneController::curScenePo) return;
    const std::int32_t scene = SceneController::curScenePo->id;
    // The lookup matches scene and cart, so a list built for another map gives null and the prices
    // stay as they were.
    const CashCarrierVO* current = proxy_->getCashCarrierVo(scene, proxy_->curCarrier);
    if (!current) return;
    const bool top = current->quality >= 6;
    const std::int64_t ingots = points_ ? points_->getPoint(CashCarrierProxy::kGoldIngots) : 0;
    // Upgrade prices are looked up by the cart to be reached, so cart ids must be consecutive
    // within a camp. From cart 2 the third entry is compared, the same one already stored in the
    // current cart's record. The top cart has no next one, and !top skips the lookup.
    const std::int32_t next = proxy_->curCarrier + 1;
    const bool goldRed = !top && ingots < proxy_->getUpgradeGoldCost(scene, next);
    const bool fundsRed = !top && proxy_->guildMoney < proxy_->getUpgradeGuildMoneyCost(scene, next);
    // The run is paid from the guild's funds, so its price is compared with guildMoney and not
    // with the player's ingots.
    const bool runRed = proxy_->guildMoney < proxy_->getRunCost(scene, proxy_->curCarrier);
    shown.GoldCostValue->text = Cost(current->upgradeGoldCost, goldRed);
    shown.GuildMoneyCostValue->text = Cost(current->upgradeGuildMoneyCost, fundsRed);
    shown.CoinCostValue->text = Cost(current->runGoldCost, runRed);
    for (host::Component* part :
         {static_cast<host::Component*>(shown.GoldCost), static_cast<host::Component*>(shown.GuildMoneyCost),
          static_cast<host::Component*>(shown.BtnUpgradeCostGold),
          static_cast<host::Component*>(shown.BtnUpgradeCostGuildMoney)})
        part->GetGameObject().SetActive(!top);
    host::UserLines::Say("on screen: the escort carts, cart " + std::to_string(current->quality) +
                         " current, funds " + std::to_string(proxy_->guildMoney));
}

void CashCarrierChooseMediator::Close() {
    if (!view()) return;
    // The handle is cleared before the notification, so a second close arriving meanwhile returns
    // at once.
    view_.Reset();
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(CashCarrierView::kAssetName));
    UIManager::HideUI(CashCarrierView::kAssetName, true, true);
}
