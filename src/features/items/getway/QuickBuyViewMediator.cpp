/*
 * Offers one item from several shops as pages of a window and sends the purchase to the shop of
 * the current page. getWaysIdByStr filters an item's ways by a system parameter and sends
 * SHOW_QUICK_BUY_VIEW; OnShow keeps the ways whose shop has a row for the item and opens the
 * screen; Ready binds the buttons and draws the first page. UpdateView loads the page's row, and
 * the count buttons, the keypad and OnBuy then read that row through SourceOfPage. Hide puts the
 * state back, so the next opening has to start at OnShow again.
 */
#include "features/items/getway/QuickBuyViewMediator.h"

#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <set>
#include <utility>

#include "base/singleton/TestReset.h"
#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/items/getway/GetWayUIPaths.h"
#include "features/items/getway/GetWayViews.h"
#include "features/items/getway/QuickBuyView.h"
#include "features/items/widgets/PropTip.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/StoreProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kGoldIngot = 100004;
constexpr std::int32_t kSilverIngot = 100003;
constexpr std::int32_t kJade = 100005;

// Registered during static initialisation: list is static and outlives a mediator, so a test reset
// has to clear it separately.
[[maybe_unused]] const bool kQuickBuyViewMediatorResetFiled =
    TestReset::File([] { QuickBuyViewMediator::ResetForTests(); });

// For these ways the way number is also the tab of the score shop, which is why ScoreRow is called
// with the way as its tab.
bool ScoreWay(std::int32_t way) { return (way >= 1 && way <= 5) || way == 13; }
bool CommerceWay(std::int32_t way) { return way == 6 || way == 7; }
bool MallWay(std::int32_t way) { return way == 8 || way == 48; }

std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The first match in table order wins; the row is copied, so the caller does not hold on to the
// table.
std::optional<ScoreShopPo> ScoreRow(std::int32_t itemId, std::int32_t tab) {
    for (const ScoreShopPo& row : StaticDataManager::Instance().GetStaticData<ScoreShopPo>())
        if (row.itemId == itemId && row.tab == tab) return row;
    return std::nullopt;
}

std::optional<RmbShopPo> MallRow(std::int32_t itemId, std::int32_t way) {
    // Way 8 looks for rows priced in gold ingots, way 48 for rows priced in jade; callers check
    // MallWay first, so no other way gets here.
    const std::int32_t currency = way == 8 ? kGoldIngot : kJade;
    for (const RmbShopPo& row : StaticDataManager::Instance().GetStaticData<RmbShopPo>())
        if (row.itemId == itemId && row.resourceType == currency) return row;
    return std::nullopt;
}

// Whether the way's source sells the item, so that the way can be a page.
bool HasRow(std::int32_t itemId, std::int32_t way) {
    if (ScoreWay(way)) return ScoreRow(itemId, way).has_value();
    if (CommerceWay(way)) return CommerceViewProxy::GetPOByItemID(itemId) != nullptr;
    if (MallWay(way)) return MallRow(itemId, way).has_value();
    return false;
}

std::optional<host::Sprite> CurrencyIcon(std::int32_t resourceType) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(resourceType);
    return row ? row->GetItemIcon() : std::nullopt;
}

void SetIcon(host::Image* image, std::int32_t resourceType) {
    if (image) image->sprite = CurrencyIcon(resourceType).value_or(host::Sprite{});
}

// Type 1 is the daily limit and anything else reads as weekly, so callers pass only types 1 and 2.
std::string LimitText(std::int32_t limitType, std::int32_t quota) {
    return (limitType == 1 ? "每日限购：" : "每周限购：") + std::to_string(quota);
}

// The name of the currency a way pays in, for the shortage tip.
std::string ShortName(std::int32_t way, bool history) {
    // Indexed by way - 1, so way must be 1 to 6, which OnBuy checks. Way 3 reads index 2; way 6
    // has no history name and takes the plain one.
    static const char* const kNames[] = {"帮贡", "战功", "侠义值", "门派贡献", "无争琴积分", "袋中天"};
    static const char* const kHistory[] = {"历史帮贡", "历史战功", "历史侠义值", "历史门派贡献",
                                           "历史无争琴积分"};
    if (history && way >= 1 && way <= 5) return kHistory[way - 1];
    return kNames[way - 1];
}

}  // namespace

QuickBuyViewMediator::QuickBuyViewMediator()
    : TableMediator(NAME), self_(std::make_shared<QuickBuyViewMediator*>(this)) {
    // A proxy that cannot be retrieved yet stays null here; Shops, Mall, Commerce and Points then
    // ask for the current one at each use.
    if (host::Facade* facade = host::Facade::Current()) {
        shopViewProxy = facade->RetrieveProxy<ShopViewProxy>();
        sp = facade->RetrieveProxy<StoreProxy>();
        commerceViewProxy = facade->RetrieveProxy<CommerceViewProxy>();
        rpp = facade->RetrieveProxy<ResourcePointProxy>();
    }
    RegisterGetWayViews();
}

QuickBuyViewMediator::~QuickBuyViewMediator() { *self_ = nullptr; }

void QuickBuyViewMediator::ResetForTests() { list.clear(); }

host::InterestTable<QuickBuyViewMediator> QuickBuyViewMediator::Interests() {
    using M = QuickBuyViewMediator;
    return {
        {N::SHOW_QUICK_BUY_VIEW, &M::OnShow},          {N::HIDE_QUICK_BUY_VIEW, &M::OnHideAsked},
        {N::SHOPVIEW_GET_SHOP_BUY, &M::OnHideAsked},   {N::COMMERCETOTALVIEW_GET_BUY, &M::OnHideAsked},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard}, {N::EXCHANGESUC, &M::OnExchanged},
    };
}

// Keeps the item's ways that the system parameter enables, in the item's order. With the parameter
// "1,7,13" and the item text "7|99|13" list becomes {7, 13}. Text that is not a number is skipped
// on both sides; a missing parameter row enables nothing, so no window is asked for.
void QuickBuyViewMediator::getWaysIdByStr(std::int32_t buyItemId, std::int32_t buyNum,
                                          const std::string& getWaysIdStr) {
    list.clear();
    // The enabled ways are compared as whole ids: an entry "13" enables way 13 only.
    std::set<std::int32_t> enabled;
    if (const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kWaysParam)) {
        for (const std::string& entry : StringUtil::Split(param->param, ','))
            if (const auto way = StringUtil::TryParseInt(entry)) enabled.insert(*way);
    }
    if (!getWaysIdStr.empty()) {
        for (const std::string& text : StringUtil::Split(getWaysIdStr, '|')) {
            const auto way = StringUtil::TryParseInt(text);
            if (way && enabled.count(*way)) list.push_back(*way);
        }
    }
    if (list.empty()) return;
    NotifyFacade(N::SHOW_QUICK_BUY_VIEW, QuickBuyVO{buyItemId, list, buyNum});
}

std::string QuickBuyViewMediator::GetWayName(std::int32_t way) {
    switch (way) {
        case 1:
            return "帮贡商店";
        case 2:
            return "战功商店";
        case 3:
            return "侠义值商店";
        case 4:
            return "门派功勋商店";
        case 5:
            return "无争琴商店";
        case 6:
            return "杂货商";
        case 7:
            return "商会";
        case 8:
            return "元宝商城";
        case 13:
            return "礼品店";
        case 48:
            return "银两商城";
        default:
            return {};
    }
}

void QuickBuyViewMediator::OnShow(const QuickBuyVO& vo) {
    // Only the ways whose source sells the item become pages; the pages of an earlier opening go.
    std::vector<std::int32_t> pages;
    for (std::int32_t way : vo.getWaysId)
        if (HasRow(vo.buyItemId, way)) pages.push_back(way);
    // Nothing is overwritten until there is at least one page, so a refused request leaves the
    // current opening as it was.
    if (pages.empty()) {
        host::Log::Warning("quick buy: no source sells item " + std::to_string(vo.buyItemId));
        return;
    }
    buyItemId = vo.buyItemId;
    buyNum = vo.buyNum;
    getWays = std::move(pages);
    curPageIndex = 0;
    scoreShopGetWaysDic.clear();
    for (std::int32_t way : getWays)
        if (ScoreWay(way))
            if (auto row = ScoreRow(buyItemId, way)) scoreShopGetWaysDic.emplace(way, std::move(*row));
    OpenScreenFor<QuickBuyView>(self_, UIType::QuickBuyView, {CanvasLayerOption::Game, false, false, false},
                                &QuickBuyViewMediator::Ready);
}

void QuickBuyViewMediator::Ready(QuickBuyView& view) {
    // Hide empties getWays, so a screen that gets ready after it is not filled.
    if (getWays.empty()) return;
    view_ = &view;
    // The widget pointers start null, so this comes before Bind and UpdateView, which use them.
    view.DeclareWidgets();
    curPageIndex = 0;
    Bind(view);
    SetShown(view.btnLeft, false);
    SetShown(view.btnRight, getWays.size() > 1);
    UpdateView(getWays[0]);
    NotifyFacade(N::START_DO_NOVICE, kNoviceFirstPage);
}

// The actions go through the weak self, since a widget may still fire after the mediator is gone.
// The minus and plus buttons use the press trigger instead of a click, and its callback is
// assigned, so binding again replaces it.
void QuickBuyViewMediator::Bind(QuickBuyView& view) {
    std::weak_ptr<QuickBuyViewMediator*> self = self_;
    const auto call = [self](void (QuickBuyViewMediator::*action)()) {
        return [self, action] {
            if (const auto m = self.lock(); m && *m) ((**m).*action)();
        };
    };
    using M = QuickBuyViewMediator;
    BindClick(view.btnClose, self, &M::Hide);
    BindClick(view.btnLeft, self, &M::OnLeft);
    BindClick(view.btnRight, self, &M::OnRight);
    BindClick(view.btnMax, self, &M::OnMax);
    BindClick(view.btnBuy, self, &M::OnBuy);
    BindClick(view.btnShowSmallKeyboard, self, &M::OnShowKeyboard);
    BindClick(view.btnBuyItem, self, [](M& m) {
        if (m.buyItemPo) PropTip::Show(*m.buyItemPo);
    });
    view.btnDecrease->GetGameObject().GetOrAddComponent<RepeatPressEventTrigger>().m_OnLongpress =
        call(&M::OnDecrease);
    view.btnIncrease->GetGameObject().GetOrAddComponent<RepeatPressEventTrigger>().m_OnLongpress =
        call(&M::OnIncrease);
}

void QuickBuyViewMediator::OnHideAsked() {
    if (View() && View()->GetGameObject().ActiveInHierarchy()) Hide();
}

// Redraws the whole page rather than just the money, so the count goes back to the one UpdateView
// derives from buyNum.
void QuickBuyViewMediator::OnExchanged() {
    if (View()) DrawCurrentPage();
}

// Takes only notices tagged with kKeyboardSource, the tag OnShowKeyboard sends, so keys typed for
// another screen do not change the count. A body that is not exactly a std::int32_t is ignored.
void QuickBuyViewMediator::OnKeyboard(const host::Notification& notification) {
    if (notification.Type().value_or("") != kKeyboardSource) return;
    const auto* key = std::any_cast<std::int32_t>(&notification.Body());
    if (!key) return;
    OnKey(*key);
}

// Resets the state even when no view is up. view_ is cleared before HideUI, so anything HideUI
// sets off finds no view.
void QuickBuyViewMediator::Hide() {
    if (View()) {
        const std::string name = View()->uiAssetName();
        view_ = nullptr;
        UIManager::HideUI(name, true, false);
        host::UserLines::Say("quick buy: closed");
    }
    list.clear();
    getWays.clear();
    scoreShopGetWaysDic.clear();
    curPageIndex = 0;
    buyItemId = 0;
    scoreShopPo.reset();
    commerceShopPo.reset();
    rmbShopPo.reset();
    buyItemPo.reset();
    wayId = 0;
    cuyBuyItemCount = 1;
    buyNum = 1;
}

// Clears all three rows before taking one, so at most one is set. SourceOfPage tests them in turn
// and relies on this: a score row left from an earlier page would hide the mall row.
bool QuickBuyViewMediator::TakeRow(std::int32_t way) {
    scoreShopPo.reset();
    commerceShopPo.reset();
    rmbShopPo.reset();
    if (ScoreWay(way)) {
        if (const auto row = scoreShopGetWaysDic.find(way); row != scoreShopGetWaysDic.end())
            scoreShopPo = row->second;
        return scoreShopPo.has_value();
    }
    if (CommerceWay(way)) {
        if (const CommerceShopPo* row = CommerceViewProxy::GetPOByItemID(buyItemId)) commerceShopPo = *row;
        return commerceShopPo.has_value();
    }
    if (MallWay(way)) {
        rmbShopPo = MallRow(buyItemId, way);
        return rmbShopPo.has_value();
    }
    return false;
}

ShopViewProxy* QuickBuyViewMediator::Shops() const {
    return shopViewProxy ? shopViewProxy : ShopViewProxy::Current();
}
StoreProxy* QuickBuyViewMediator::Mall() const { return sp ? sp : StoreProxy::Current(); }
CommerceViewProxy* QuickBuyViewMediator::Commerce() const {
    return commerceViewProxy ? commerceViewProxy : CommerceViewProxy::Current();
}
ResourcePointProxy* QuickBuyViewMediator::Points() const { return rpp ? rpp : ResourcePointProxy::Current(); }

std::int64_t QuickBuyViewMediator::Owned(std::int32_t resourceType) const {
    ResourcePointProxy* points = Points();
    return points ? points->getPoint(resourceType) : 0;
}

// Brings the three kinds of row into one form and is worked out anew at each call, so quota and
// money follow the proxies. Empty when the page has no row.
std::optional<QuickBuyViewMediator::Source> QuickBuyViewMediator::SourceOfPage() const {
    Source source;
    if (scoreShopPo) {
        source.price = scoreShopPo->price;
        // What is left of the limit: a limit of 10 with 3 bought gives 7.
        source.quota = scoreShopPo->limitNum - (Shops() ? Shops()->GetBuyNum(scoreShopPo->id) : 0);
        source.oneTimeMax = scoreShopPo->oneTimeMaxNum;
        source.resourceType = scoreShopPo->resourceType;
        source.owned = Owned(source.resourceType);
        source.limitType = scoreShopPo->limitType;
        return source;
    }
    if (commerceShopPo) {
        source.price = commerceShopPo->price;
        if (CommerceViewProxy* commerce = Commerce()) {
            // The proxy's price replaces the table's, which stays only when there is no proxy.
            source.price = commerce->GetPriceByID(commerceShopPo->id);
            source.quota = commerce->GetLeftNumByItemID(true, buyItemId);
        }
        source.oneTimeMax = commerceShopPo->oneTimeMaxNum;
        source.resourceType = commerceShopPo->resourceType;
        source.owned = Owned(source.resourceType);
        source.limitType = commerceShopPo->limitType;
        return source;
    }
    if (rmbShopPo) {
        source.price = rmbShopPo->price;
        source.quota = Mall() ? Mall()->GetResidueNum(0, rmbShopPo->id) : 0;
        source.oneTimeMax = rmbShopPo->oneTimeMaxNum;
        source.resourceType = rmbShopPo->resourceType;
        // The silver mall takes jade and silver ingots together.
        source.owned =
            rmbShopPo->resourceType == kGoldIngot ? Owned(kGoldIngot) : Owned(kJade) + Owned(kSilverIngot);
        source.limitType = rmbShopPo->limitType;
        return source;
    }
    return std::nullopt;
}

// Draws the page of one way from scratch. The row has to be taken before SourceOfPage is asked,
// and the count, wayId and buyItemPo set before SayPage, which reads them. buyNum is only read, so
// each page starts from the count first wanted.
void QuickBuyViewMediator::UpdateView(std::int32_t way) {
    QuickBuyView* view = View();
    if (!view) return;
    isNotEnoughHistory = false;
    SetShown(view->transNotEnoughTip, false);
    SetShown(view->txtLimtBuyCount, false);
    const bool onePage = getWays.size() <= 1;
    SetShown(view->btnLeft, !onePage && curPageIndex > 0);
    SetShown(view->btnRight, !onePage && curPageIndex + 1 < static_cast<std::int32_t>(getWays.size()));
    // Off until the end, so a page that returns early for lack of a row leaves the button
    // disabled.
    view->btnBuy->interactable = false;
    TakeRow(way);

    if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(buyItemId)) {
        buyItemPo = *row;
        view->txtBuyItemName->SetMarkup(host::Markup::Own(
            ColorUtil::GetColorStringByQuality(KitLite::GetItemName(row, nullptr), row->quality)));
        view->imgBuyItemQuality->sprite = row->GetQualityIconSprite().value_or(host::Sprite{});
        view->imgBuyItemIcon->sprite = row->GetItemIcon().value_or(host::Sprite{});
    }
    const std::optional<Source> source = SourceOfPage();
    if (!source) return;

    std::int32_t count = buyNum;
    if (MallWay(way)) {
        // With 20 wanted, 15 left and 10 at a time the count is min(20, 15, 10) = 10.
        count = std::min({buyNum, source->quota, source->oneTimeMax});
    } else if (source->quota < count) {
        count = source->quota;
    } else if (source->oneTimeMax < source->quota && source->oneTimeMax < count) {
        count = source->oneTimeMax;
    }
    cuyBuyItemCount = count;
    tempCurBuyItemCount = count;
    ShowCount();
    // Multiplied in 64 bits: 3000000 times 1000 is 3000000000, more than 32 signed bits can hold.
    const std::int64_t needed = static_cast<std::int64_t>(source->price) * count;
    view->txtWayName->text = GetWayName(way);
    wayId = way;

    const bool limited = source->limitType == 1 || source->limitType == 2;
    if (scoreShopPo) {
        SetShown(view->txtLimtBuyCount, true);
        const std::int32_t needTotal = scoreShopPo->needTotalValue;
        ResourcePointProxy* points = Points();
        const std::int64_t history =
            points ? points->gethistoricalResourcePoint(scoreShopPo->resourceType) : 0;
        if (limited) {
            // A needTotal of 0 sets no condition. With 500 needed and a history of 300, the else
            // branch hides the limit line, shows "500可购" and keeps the buy button off.
            if (needTotal == 0 || history >= needTotal) {
                SetShown(view->transNotEnoughTip, false);
                view->txtLimtBuyCount->text = LimitText(source->limitType, source->quota);
            } else {
                isNotEnoughHistory = true;
                SetShown(view->transNotEnoughTip, true);
                SetShown(view->txtLimtBuyCount, false);
                SetIcon(view->imgNotEnoughTipIcon, scoreShopPo->resourceType);
                view->txtNotEnoughTipText->text = std::to_string(needTotal) + "可购";
            }
        } else {
            // A row without a daily or weekly limit has no line to show.
            SetShown(view->txtLimtBuyCount, false);
        }
    } else {
        SetShown(view->txtLimtBuyCount, limited);
        if (limited) view->txtLimtBuyCount->text = LimitText(source->limitType, source->quota);
    }

    SetShown(view->info, false);
    SetShown(view->splitLine, true);
    if (way == 8) {
        SetShown(view->info, true);
        view->info->text = "拥有元宝数量：" + std::to_string(Owned(kGoldIngot));
        SetIcon(view->currency, source->resourceType);
        SetShown(view->splitLine, false);
    } else if (way == 48) {
        SetShown(view->info, true);
        view->info->text = "拥有银两数量：" + std::to_string(Owned(kJade) + Owned(kSilverIngot));
        // The silver icon stands here though the row's currency is jade: the line shows jade and
        // silver ingots added up, as source->owned does.
        SetIcon(view->currency, kSilverIngot);
        SetShown(view->splitLine, false);
    }
    SetMoneyValue(source->owned, needed);
    SetIcon(view->ownCurrencyIcon, source->resourceType);
    SetIcon(view->needCurrencyIcon, source->resourceType);
    view->btnBuy->interactable = source->owned >= needed && !isNotEnoughHistory;
    SayPage();
}

// isNotMoney, which OnBuy reads, is set here, so this must run after each change of the count.
// Owning exactly the price is enough: with 100 needed, 100 owned keeps the price plain and 99
// turns it red.
void QuickBuyViewMediator::SetMoneyValue(std::int64_t owned, std::int64_t needed) {
    QuickBuyView* view = View();
    if (!view) return;
    view->txtOwnCurrencyCount->text = std::to_string(owned);
    isNotMoney = owned < needed;
    view->txtNeedCurrencyCount->SetMarkup(host::Markup::Own(
        isNotMoney ? "<color=red>" + std::to_string(needed) + "</color>" : std::to_string(needed)));
}

void QuickBuyViewMediator::ShowCount() {
    if (QuickBuyView* view = View()) view->curBuyItemCount->text = std::to_string(cuyBuyItemCount);
}

// Refreshes count and price without redrawing the page; UpdateView would set the count back to the
// one derived from buyNum.
void QuickBuyViewMediator::CountChanged() {
    ShowCount();
    if (const std::optional<Source> source = SourceOfPage())
        SetMoneyValue(source->owned, static_cast<std::int64_t>(source->price) * cuyBuyItemCount);
}

void QuickBuyViewMediator::OnDecrease() {
    if (!View()) return;
    cuyBuyItemCount = std::max(cuyBuyItemCount - 1, 1);
    CountChanged();
}

// The shops differ at the limit. In a mall the count stays and a tip appears; elsewhere it is set
// to the limit, with a tip only when a commerce row meets its one-time maximum. With 10 chosen, 15
// left and 10 at a time, count is 11, so a mall refuses it and the others go back to 10.
void QuickBuyViewMediator::OnIncrease() {
    const std::optional<Source> source = SourceOfPage();
    if (!View() || !source) return;
    const std::int32_t old = cuyBuyItemCount;
    const std::int32_t count = Clamp32(static_cast<std::int64_t>(old) + 1);
    if (rmbShopPo) {
        if (source->quota < count || source->oneTimeMax < count) {
            cuyBuyItemCount = old;
            PopTips::ShowPopTips(LocalizationText::GetText("SHOPVIEW_DES04"));
            return;
        }
        cuyBuyItemCount = count;
    } else if (source->quota < count) {
        cuyBuyItemCount = source->quota;
    } else if (source->oneTimeMax < source->quota && source->oneTimeMax < count) {
        cuyBuyItemCount = source->oneTimeMax;
        if (commerceShopPo) PopTips::ShowPopTips(LocalizationText::GetText("SHOPVIEW_DES04"));
    } else {
        cuyBuyItemCount = count;
    }
    CountChanged();
}

void QuickBuyViewMediator::OnMax() {
    const std::optional<Source> source = SourceOfPage();
    if (!View() || !source) return;
    // The smaller of both limits, whatever the player can pay: 15 left and 10 at a time give 10.
    cuyBuyItemCount = std::min(source->quota, source->oneTimeMax);
    CountChanged();
}

void QuickBuyViewMediator::OnShowKeyboard() {
    QuickBuyView* view = View();
    if (!view) return;
    // Typing starts a new number: after a count of 25, the key 7 gives 7, not 257.
    tempCurBuyItemCount = 0;
    NotifyFacade(N::SMALL_KEYBOARD_VIEW_SHOW, &view->smallKeyboardPos->GetGameObject(), kKeyboardSource);
}

// Digits append, 10 drops the last digit, and 11 or 12 raise a count below 1 to 1; other keys do
// nothing. With 99 at a time and more than that left, the keys 1, 2, 3 give 1, 12 and 123, which
// is cut to 99 with a tip.
void QuickBuyViewMediator::OnKey(std::int32_t key) {
    if (!View()) return;
    std::int64_t count = cuyBuyItemCount;
    if (key >= 0 && key <= 9) {
        // A long run of digits stops at the largest count rather than wrapping.
        tempCurBuyItemCount = Clamp32(static_cast<std::int64_t>(tempCurBuyItemCount) * 10 + key);
        count = tempCurBuyItemCount;
    } else if (key == 10) {
        tempCurBuyItemCount /= 10;
        count = tempCurBuyItemCount;
    } else if (key == 11 || key == 12) {
        if (count < 1) count = 1;
    } else {
        return;
    }
    if (const std::optional<Source> source = SourceOfPage()) {
        if (source->oneTimeMax < count) {
            count = std::min(source->oneTimeMax, source->quota);
            PopTips::ShowPopTips("单次输入已达最大数量！");
        } else if (source->quota < count) {
            count = source->quota;
            PopTips::ShowPopTips("单次输入已达最大数量！");
        }
    }
    cuyBuyItemCount = Clamp32(count);
    // The next digit or erase works on the cut number, so after 99 the erase key gives 9.
    tempCurBuyItemCount = cuyBuyItemCount;
    CountChanged();
}

// Deals with a shortage first, by a tip or a notice that depends on the way, and then sends no
// purchase. Otherwise the request goes to the shop of wayId. The window stays open here;
// OnHideAsked closes it on the shops' buy notices.
void QuickBuyViewMediator::OnBuy() {
    const std::optional<Source> source = SourceOfPage();
    if (!View() || !source) return;
    if (isNotMoney || isNotEnoughHistory) {
        if (wayId >= 1 && wayId <= 6) {
            PopTips::ShowPopTips(ShortName(wayId, isNotEnoughHistory) + "不足");
        } else if (wayId == 8) {
            PopTips::ShowPopTips("元宝不足");
        } else if (wayId == 48) {
            NotifyFacade(N::OPEN_AE_GOLD);
            PopTips::ShowPopTips("银两不足");
        } else if (wayId == 7 || wayId == 13) {
            // The money still missing: 5 pieces at 30 with 100 owned lack 5 * 30 - 100 = 50.
            const std::int32_t shortfall =
                Clamp32(static_cast<std::int64_t>(source->price) * cuyBuyItemCount - source->owned);
            std::weak_ptr<QuickBuyViewMediator*> self = self_;
            // Handed out with the notice, it may be called after the mediator is gone, hence the
            // weak self; DrawCurrentPage checks the view itself.
            const std::function<void()> redraw = [self] {
                if (const auto m = self.lock(); m && *m) (*m)->DrawCurrentPage();
            };
            NotifyFacade(N::OPEN_PE_SILVER, std::vector<std::any>{shortfall, redraw});
        } else {
            PopTips::ShowPopTips("不足");
        }
        return;
    }
    host::UserLines::Say("quick buy: buy " + std::to_string(cuyBuyItemCount) + " in " + GetWayName(wayId));
    if (ScoreWay(wayId) && scoreShopPo) {
        NotifyFacade(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY,
                     std::vector<std::int32_t>{scoreShopPo->id, cuyBuyItemCount});
    } else if (CommerceWay(wayId) && commerceShopPo) {
        NotifyFacade(N::COMMERCETOTALVIEW_SEND_BUY,
                     std::vector<std::int32_t>{commerceShopPo->id, cuyBuyItemCount});
    } else if (MallWay(wayId) && rmbShopPo) {
        // The mall's request carries the count in 16 bits.
        const auto count = static_cast<std::int16_t>(std::min<std::int32_t>(cuyBuyItemCount, INT16_MAX));
        if (StoreProxy* mall = Mall()) mall->RequestStoreDeal(0, rmbShopPo->id, count);
    }
}

void QuickBuyViewMediator::OnLeft() {
    if (!View() || curPageIndex <= 0) return;
    --curPageIndex;
    UpdateView(getWays[curPageIndex]);
}

void QuickBuyViewMediator::OnRight() {
    if (!View() || curPageIndex + 1 >= static_cast<std::int32_t>(getWays.size())) return;
    ++curPageIndex;
    UpdateView(getWays[curPageIndex]);
}

// Also called from a callback handed out by OnBuy, so it checks the page index as well as the
// view: Hide may have emptied getWays by then.
void QuickBuyViewMediator::DrawCurrentPage() {
    if (!View() || curPageIndex < 0 || curPageIndex >= static_cast<std::int32_t>(getWays.size())) return;
    UpdateView(getWays[curPageIndex]);
}

// Logs the page as it was just drawn, with pages counted from 1; says nothing when the page has no
// row or the item is unknown.
void QuickBuyViewMediator::SayPage() const {
    const std::optional<Source> source = SourceOfPage();
    if (!source || !buyItemPo) return;
    host::UserLines::Say("quick buy: " + GetWayName(wayId) + " (" + std::to_string(curPageIndex + 1) + "/" +
                         std::to_string(getWays.size()) + ") " + KitLite::GetItemName(&*buyItemPo, nullptr) +
                         " x" + std::to_string(cuyBuyItemCount) + ", price " +
                         std::to_string(static_cast<std::int64_t>(source->price) * cuyBuyItemCount) +
                         ", have " + std::to_string(source->owned));
}
