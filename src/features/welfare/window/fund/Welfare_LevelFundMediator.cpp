/*
 * Connects the fund rows of the welfare model with the level-fund view. Notifications and clicks
 * arrive here, the row is looked up in the proxy, and the view is told which boxes, rewards and
 * button to draw. One choice, getSuitableReward, sets the page, the highlight and the button when
 * the tab is shown. The handlers do nothing until the view was opened and the proxy found. Clicks
 * on the button become buy or take requests, and the result is drawn when a notification comes
 * back.
 */
#include "features/welfare/window/fund/Welfare_LevelFundMediator.h"

#include <algorithm>

#include "core/constants/NotificationConstant.h"
#include "core/records/RechargePo.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/PageView.h"
#include "features/welfare/window/TabScreenBody.h"
#include "features/welfare/window/fund/Welfare_LevelFundView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// The fund's rows as the model holds them; none before they were built.
std::vector<LevelFundVO>* Rows(WelfareProxy& welfare) {
    return welfare.listFunds ? &*welfare.listFunds : nullptr;
}

}  // namespace

Welfare_LevelFundMediator::Welfare_LevelFundMediator()
    : TableMediator(NAME), self_(std::make_shared<Welfare_LevelFundMediator*>(this)) {
    // The proxy is looked up only here. Without a facade it stays null, which is why the methods
    // below check it.
    if (host::Facade* facade = host::Facade::Current()) proxy_ = facade->RetrieveProxy<WelfareProxy>();
    UIViewLoader::RegisterView<Welfare_LevelFundView>(Welfare_LevelFundView::kAssetName);
}

// Button and box callbacks can outlive the mediator. They hold only a weak reference to this cell,
// and clearing it stops even one that has already locked it.
Welfare_LevelFundMediator::~Welfare_LevelFundMediator() { *self_ = nullptr; }

host::InterestTable<Welfare_LevelFundMediator> Welfare_LevelFundMediator::Interests() {
    return {
        {N::SHOW_LEVEL_FUND_VIEW, &Welfare_LevelFundMediator::OnShow},
        {N::TAKE_LEVEL_FUND_REWARD, &Welfare_LevelFundMediator::OnTaken},
        {N::ROLE_ATTRIBUTE_UPDATE_LEVEL, &Welfare_LevelFundMediator::OnLevel},
        {N::ACTIVE_FUND_SUCCESS, &Welfare_LevelFundMediator::OnActive},
    };
}

std::string Welfare_LevelFundMediator::Price() {
    const RechargePo* row = RechargeProxy::getRechargePoByKeyId(kProductKey);
    return row ? row->titleName : "0";
}

std::int32_t Welfare_LevelFundMediator::getSuitableReward(std::vector<LevelFundVO>& rows) {
    if (rows.empty()) return 0;
    // With states 3, 3, 2, 1 this picks the third row; with 3, 3, 1, 1 the search below picks the
    // third as the first unreached one; with 3, 3, 3 the first row is used.
    const auto can =
        std::find_if(rows.begin(), rows.end(), [](LevelFundVO& row) { return row.getState() == 2; });
    // Id 0 is the answer for no rows, so a row carrying it isn't returned from here and the choice
    // moves on.
    if (can != rows.end() && can->id != 0) return can->id;
    const auto below =
        std::find_if(rows.begin(), rows.end(), [](LevelFundVO& row) { return row.getState() == 1; });
    if (below != rows.end()) return below->id != 0 ? below->id : rows.front().id;
    return rows.front().id;
}

std::int32_t Welfare_LevelFundMediator::getSuitablePage(std::vector<LevelFundVO>& rows) {
    const std::int32_t id = getSuitableReward(rows);
    const auto at =
        std::find_if(rows.begin(), rows.end(), [id](const LevelFundVO& row) { return row.id == id; });
    if (at == rows.end()) return 0;
    const auto position = static_cast<std::int32_t>(at - rows.begin()) + 1;
    // Rounds up to whole pages: position 5 gives 9 / 5 = 1, position 6 gives 10 / 5 = 2.
    return (position + Welfare_LevelFundView::pageNum - 1) / Welfare_LevelFundView::pageNum;
}

void Welfare_LevelFundMediator::OnShow(const host::Notification& notification) {
    // A view that is already open is only redrawn, so its callbacks are bound once.
    if (view_) {
        showView();
        return;
    }
    Welfare_LevelFundView* view = TabScreenBody<Welfare_LevelFundView>(notification);
    if (!view) return;
    view_ = view;
    // Parts come first because Bind needs btnBuy and pageView to be set.
    view->BindParts();
    showView();
    Bind(*view);
}

void Welfare_LevelFundMediator::OnTaken(std::int32_t id) {
    Welfare_LevelFundView* view = view_.Get();
    // The box is drawn from the row as the proxy holds it, so the proxy must have recorded the
    // take before this notification is sent.
    LevelFundVO* row = proxy_ ? proxy_->getLevelFundVO(id) : nullptr;
    if (!row || !view) return;
    view->updateItem(*row);
    setBtnBuy(row);
    // The zero start redraws the reward cells, now gray if the row's state is 3, without the pop.
    view->showReward(row, {0, 0});
}

void Welfare_LevelFundMediator::OnLevel() {
    // Runs the whole show sequence, so a level change also moves the page and the highlight back
    // to the suitable row.
    if (view_) showView();
}

void Welfare_LevelFundMediator::OnActive() {
    Welfare_LevelFundView* view = view_.Get();
    if (!view || !proxy_) return;
    view->showView(Rows(*proxy_));
    setBtnState();
}

LevelFundVO* Welfare_LevelFundMediator::Row(std::int32_t id) {
    return proxy_ ? proxy_->getLevelFundVO(id) : nullptr;
}

void Welfare_LevelFundMediator::showView() {
    Welfare_LevelFundView* view = view_.Get();
    if (!view || !proxy_) return;
    // Rows are built only when there are none, and the level update then runs on every show,
    // before anything reads a state.
    if (const std::vector<LevelFundVO>* rows = Rows(*proxy_); !rows || rows->empty()) proxy_->initFund();
    proxy_->updateFundLevel();
    // The order matters from here on: the pages and boxes must exist before scrolling and
    // highlighting, and the highlight sets curHighLighted, which picks the rewards shown next.
    view->showView(Rows(*proxy_));
    jumpToPage();
    highLightSuitableReward();
    view->showReward(Row(view->curHighLighted), {0, 0});
    setBtnState();
}

void Welfare_LevelFundMediator::jumpToPage() {
    Welfare_LevelFundView* view = view_.Get();
    std::vector<LevelFundVO>* rows = proxy_ ? Rows(*proxy_) : nullptr;
    if (!view || !rows || !view->pageView) return;
    // getSuitablePage counts from 1 and the scroller from 0, so row 7 on page 2 scrolls to index
    // 1.
    view->pageView->ScrollToPage(getSuitablePage(*rows) - 1);
}

void Welfare_LevelFundMediator::highLightSuitableReward() {
    Welfare_LevelFundView* view = view_.Get();
    std::vector<LevelFundVO>* rows = proxy_ ? Rows(*proxy_) : nullptr;
    if (!view || !rows) return;
    view->highLightItem(getSuitableReward(*rows));
}

void Welfare_LevelFundMediator::setBtnState() {
    std::vector<LevelFundVO>* rows = proxy_ ? Rows(*proxy_) : nullptr;
    if (!rows) return;
    setBtnBuy(Row(getSuitableReward(*rows)));
}

void Welfare_LevelFundMediator::setBtnBuy(LevelFundVO* row) {
    Welfare_LevelFundView* view = view_.Get();
    if (!view || !row) return;
    const int state = row->getState();
    // State 0 offers the purchase and shows the price, and state 2 offers the take. States 1 (not
    // reached) and 3 (taken) have no action, so the text replaces the button.
    const bool button = state == 0 || state == 2;
    view->btnBuy->GetGameObject().SetActive(button);
    view->txtState->GetGameObject().SetActive(!button);
    if (state == 0) view->btnBuyText->text = Price();
    if (state == 2) view->btnBuyText->text = "领取";
    if (state == 1) view->txtState->text = "未达成";
    if (state == 3) view->txtState->text = "已领取";
}

void Welfare_LevelFundMediator::onBtnBuyClick() {
    if (!proxy_) return;
    // The same button serves both purposes: until the fund is active a click buys it, whichever
    // box is highlighted; afterwards it takes the highlighted row.
    if (!proxy_->levelFundActive) {
        proxy_->requestBuyFund();
        return;
    }
    if (Welfare_LevelFundView* view = view_.Get()) proxy_->requestTakeFund(view->curHighLighted);
}

void Welfare_LevelFundMediator::onItemClick(std::int32_t id, glm::vec2 at) {
    Welfare_LevelFundView* view = view_.Get();
    LevelFundVO* row = Row(id);
    if (!view || !row) return;
    // The click position is passed on as the start, which makes the reward cells pop unless it is
    // exactly (0, 0).
    view->showReward(row, at);
    view->highLightItem(id);
    setBtnBuy(row);
}

void Welfare_LevelFundMediator::Bind(Welfare_LevelFundView& view) {
    // The callbacks capture this weak reference, never the raw this pointer, because the view that
    // stores them isn't owned by the mediator.
    std::weak_ptr<Welfare_LevelFundMediator*> self = self_;
    auto me = [self](auto action) {
        return [self, action] {
            if (const auto alive = self.lock(); alive && *alive) action(**alive);
        };
    };
    using M = Welfare_LevelFundMediator;
    BindButton(view.btnBuy, self, &M::onBtnBuyClick);
    view.onBoxClick = [self](std::int32_t id, glm::vec2 at) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->onItemClick(id, at);
    };
    // The jump is repeated when the page view reports that its start has finished, in addition to
    // the one made by showView.
    if (view.pageView) view.pageView->onStartFinished = me([](M& m) { m.jumpToPage(); });
}
