/*
 * Connects the treasure-bowl screen with the welfare model. The show notification brings the
 * screen, which is bound once and then drawn from the proxy's day list; clicks only send requests,
 * and the drawing changes when the take or activation notification comes back. Both the view and
 * the proxy are needed, and without either one the redraws do nothing.
 */
#include "features/welfare/window/bowl/Welfare_LoginRewardMediator.h"

#include "core/constants/NotificationConstant.h"
#include "core/records/RechargePo.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/TabScreenBody.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardItemView.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardView.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// The bowl's days as the model holds them; none before they were built.
const std::vector<LoginRewardVO>* Days(const WelfareProxy& welfare) {
    return welfare.listLoginRewards ? &*welfare.listLoginRewards : nullptr;
}

}  // namespace

Welfare_LoginRewardMediator::Welfare_LoginRewardMediator()
    : TableMediator(NAME), self_(std::make_shared<Welfare_LoginRewardMediator*>(this)) {
    // Looked up only here: if there is no facade yet, proxy_ stays null and the tab never draws.
    if (host::Facade* facade = host::Facade::Current()) proxy_ = facade->RetrieveProxy<WelfareProxy>();
    UIViewLoader::RegisterView<Welfare_LoginRewardView>(Welfare_LoginRewardView::kAssetName);
}

// Click handlers hold self_ weakly. Clearing the pointer inside it means that a handler still
// holding the shared cell finds null and not a destroyed mediator.
Welfare_LoginRewardMediator::~Welfare_LoginRewardMediator() { *self_ = nullptr; }

host::InterestTable<Welfare_LoginRewardMediator> Welfare_LoginRewardMediator::Interests() {
    return {
        {N::SHOW_LOGIN_REWARD_VIEW, &Welfare_LoginRewardMediator::OnShow},
        {N::TAKE_LOGIN_REWARD, &Welfare_LoginRewardMediator::OnTaken},
        {N::ACTIVE_LOGIN_REWARD, &Welfare_LoginRewardMediator::OnActive},
    };
}

std::string Welfare_LoginRewardMediator::Price() {
    const RechargePo* row = RechargeProxy::getRechargePoByKeyId(kProductKey);
    return row ? row->titleName : "0";
}

void Welfare_LoginRewardMediator::OnShow(const host::Notification& notification) {
    // Once a view is held, showing the tab again only redraws it, so the buttons are not bound a
    // second time.
    if (view_) {
        showView();
        return;
    }
    Welfare_LoginRewardView* view = TabScreenBody<Welfare_LoginRewardView>(notification);
    if (!view) return;
    view_ = view;
    view->BindParts();
    showView();
    // Bind walks the day boxes, so it has to come after BindParts has filled them.
    Bind(*view);
}

void Welfare_LoginRewardMediator::OnTaken() { showView(); }

// Lighter than showView: it neither builds a missing day list nor writes the price again.
void Welfare_LoginRewardMediator::OnActive() {
    Welfare_LoginRewardView* view = view_.Get();
    if (!view || !proxy_) return;
    view->showView(Days(*proxy_));
    view->setBtnBuyState(proxy_->loginRewardActive);
}

void Welfare_LoginRewardMediator::showView() {
    Welfare_LoginRewardView* view = view_.Get();
    if (!view || !proxy_) return;
    const std::vector<LoginRewardVO>* days = Days(*proxy_);
    if (!days || days->empty()) proxy_->initLoginReward();
    // The list is fetched anew because the pointer taken above is null if initLoginReward has only
    // now built it.
    view->showView(Days(*proxy_));
    view->setBtnBuyState(proxy_->loginRewardActive);
    view->showPrice(1, Price());
}

void Welfare_LoginRewardMediator::Bind(Welfare_LoginRewardView& view) {
    std::weak_ptr<Welfare_LoginRewardMediator*> self = self_;
    BindButton(view.btnBuy, self, [](Welfare_LoginRewardMediator& m) {
        if (m.proxy_) m.proxy_->requestBuyLoginReward();
    });
    for (const auto& [day, box] : view.dicItemView) {
        host::Handle<Welfare_LoginRewardItemView> cell(box);
        // The id is read at the click and not when binding, so the request names the day last
        // drawn in this box. A box that has not drawn a day yet sends nothing.
        BindButton(box->btnTake, self, [cell](Welfare_LoginRewardMediator& m) {
            if (!m.proxy_ || !cell || !cell->data) return;
            m.proxy_->requestTakeLoginReward(cell->data->id);
        });
    }
}
