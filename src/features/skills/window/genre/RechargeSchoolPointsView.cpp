/*
 * Lets the player exchange a cost item for genre points, showing the price of the chosen count
 * against the number owned. Show has to run first, because it loads the price list, the cost item
 * and the role level's limit that the button handlers use. Handlers that change the count then
 * call ShowCount and UpdateExchangePointDesc, which works out the price and blocked_ again. Owned
 * items and points already exchanged are read from the models at each use, so they are not stored
 * here.
 */
#include "features/skills/window/genre/RechargeSchoolPointsView.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "features/skills/SkillProxy.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace {

// Row ids in the system parameter table: Show reads the first row as a single item id and the
// second as prices parted by bars.
constexpr std::int32_t kCostItemParam = 331;
constexpr std::int32_t kPriceListParam = 332;

std::string ParamText(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

std::int32_t RechargeRoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

}  // namespace

// The index counts from 0, so n is the price of point n + 1. An index outside the list or an
// unreadable entry gives 0 and adds nothing to a sum.
std::int32_t RechargeSchoolPointsView::PriceOf(const std::vector<std::string>& prices, std::int32_t n) {
    if (n < 0 || n >= static_cast<std::int32_t>(prices.size())) return 0;
    return StringUtil::TryParseInt(prices[static_cast<std::size_t>(n)]).value_or(0);
}

// Adds the prices of the k points that follow those already exchanged. With prices 10, 10, 20, 30,
// one point exchanged and k 2, it adds entries 1 and 2 for 30. The sum runs in 64 bits and is
// capped at INT32_MAX, so a huge total can't wrap to a low price.
std::int32_t RechargeSchoolPointsView::PriceOfNext(const std::vector<std::string>& prices,
                                                   std::int32_t exchanged, std::int32_t k) {
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < k; ++i) sum += PriceOf(prices, exchanged + i);
    return sum > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(sum);
}

void RechargeSchoolPointsView::Awake() {
    DeclaredView::Awake();
    DeclareWidgets();
    host::Handle<RechargeSchoolPointsView> self(this);
    BindClick(btnClose, self, &RechargeSchoolPointsView::Hide);
    BindClick(btnDecrease, self, &RechargeSchoolPointsView::BtnDecreaseOnClick);
    BindClick(btnIncrease, self, &RechargeSchoolPointsView::BtnIncreaseOnClick);
    BindClick(btnMax, self, &RechargeSchoolPointsView::BtnMaxOnClick);
    BindClick(btnMake, self, &RechargeSchoolPointsView::BtnMakeOnClick);
    // The item's quality frame acts as a button too, leading to the item's tip or the ways to get
    // it.
    BindClick(qualityIcon, self, &RechargeSchoolPointsView::CostItemOnClick);
}

std::int32_t RechargeSchoolPointsView::Exchanged() const {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? skills->genreSkillsVO.totalExchangePoint : 0;
}

std::int32_t RechargeSchoolPointsView::Owned() const {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(costItemId) : 0;
}

std::int32_t RechargeSchoolPointsView::Price(std::int32_t k) const {
    return PriceOfNext(exchangeArr, Exchanged(), k);
}

void RechargeSchoolPointsView::ShowCount() {
    if (count) count->text = std::to_string(willExchangePoint);
}

bool RechargeSchoolPointsView::IsShown() const { return GetGameObject().ActiveSelf(); }

void RechargeSchoolPointsView::Show() {
    DeclareWidgets();
    GetGameObject().SetActive(true);
    StaticDataManager& tables = StaticDataManager::Instance();
    const NewLvConfigPo* level = tables.GetStaticData<NewLvConfigPo>(RechargeRoleLevel());
    // Without a table row for the role's level the limit is 0, which leaves the exchange blocked.
    maxExchangePoint = level ? level->schoolPointExchangeMax : 0;
    willExchangePoint = 1;
    ShowCount();
    costItemId = StringUtil::TryParseInt(ParamText(kCostItemParam)).value_or(0);
    const std::string prices = ParamText(kPriceListParam);
    // An empty text gives an empty list, for which PriceOf returns 0 at any index.
    exchangeArr = prices.empty() ? std::vector<std::string>{} : StringUtil::Split(prices, '|');
    if (const NewItemPo* item = tables.GetStaticData<NewItemPo>(costItemId)) {
        if (qualityIcon) qualityIcon->sprite = item->GetQualityIconSprite().value_or(host::Sprite{});
        if (icon) icon->sprite = item->GetItemIcon().value_or(host::Sprite{});
    }
    const std::int32_t exchanged = Exchanged();
    if (desc) {
        desc->text.clear();
        if (exchanged >= maxExchangePoint) {
            desc->text = "兑换流派点已到上限";
            // Takes the first row in table order with a higher limit, which is the lowest such
            // level if the rows go up by id. With a limit of 20 and that row's id 45, the text
            // asks for level 45 to exchange point 21. If no row is higher, the text set above
            // stays.
            for (const NewLvConfigPo& row : tables.GetStaticData<NewLvConfigPo>()) {
                if (row.schoolPointExchangeMax > maxExchangePoint && row.id > 0) {
                    desc->text = "兑换" + std::to_string(maxExchangePoint + 1) + "点需要人物" +
                                 std::to_string(row.id) + "级";
                    break;
                }
            }
        }
    }
    if (curRechargePoint) curRechargePoint->text = "当前已兑换" + std::to_string(exchanged) + "点";
    // Comes last because the price needs the count, item id, price list and limit set above.
    UpdateExchangePointDesc();
}

void RechargeSchoolPointsView::Hide() { GetGameObject().SetActive(false); }

void RechargeSchoolPointsView::UpdateExchangePointDesc() {
    const std::int32_t owned = Owned();
    const std::int32_t price = Price(willExchangePoint);
    costItemNum = price;
    // A count below 1 (the maximum when not even one point is affordable) blocks as a shortfall
    // does: an exchange of nothing is never sent.
    blocked_ = owned < price || Exchanged() >= maxExchangePoint || willExchangePoint < 1;
    // The plus mark follows blocked_, and CostItemOnClick reads its visibility to choose what a
    // tap opens.
    if (plus) plus->GetGameObject().SetActive(blocked_);
    if (btnMake) {
        btnMake->interactable = !blocked_;
        if (host::Image* image = btnMake->GetGameObject().GetComponent<host::Image>())
            image->raycastTarget = !blocked_;
    }
    // Red marks a shortage of items only. When the limit alone blocks, the numbers keep the dark
    // colour.
    if (curCount)
        curCount->SetMarkup(host::Markup::Own(std::string(owned < price ? "<color=red>" : "<color=#17334B>") +
                                              std::to_string(owned) + "/" + std::to_string(price) +
                                              "</color>"));
}

void RechargeSchoolPointsView::BtnDecreaseOnClick() {
    // The count doesn't go below 1 here, and a 0 left by BtnMaxOnClick stays 0.
    if (willExchangePoint > 1) --willExchangePoint;
    ShowCount();
    UpdateExchangePointDesc();
}

void RechargeSchoolPointsView::BtnIncreaseOnClick() {
    // Affordability is tested before the limit, so when both fail the player is told about the
    // items.
    if (Owned() < Price(willExchangePoint + 1)) {
        PopTips::ShowPopTips("无法兑换更多");
    } else if (willExchangePoint + Exchanged() >= maxExchangePoint) {
        PopTips::ShowPopTips("单次输入已达最大值");
    } else {
        ++willExchangePoint;
        ShowCount();
        UpdateExchangePointDesc();
    }
}

void RechargeSchoolPointsView::BtnMaxOnClick() {
    const std::int32_t owned = Owned();
    // Without any of the item the tap is ignored and the count stays as it was.
    if (owned <= 0) return;
    const std::int32_t exchanged = Exchanged();
    if (exchanged >= maxExchangePoint) {
        PopTips::ShowPopTips("单次输入已达最大值");
        return;
    }
    // Counts the affordable values of k. As long as no price is negative the totals never fall, so
    // this equals the largest affordable k: prices 10, 20, 30 total 10, 30, 60, and 35 items give
    // 2. The result is 0 when even one point costs too much.
    std::int32_t affordable = 0;
    for (std::int32_t k = 1; k <= maxExchangePoint - exchanged; ++k)
        if (Price(k) <= owned) ++affordable;
    willExchangePoint = affordable;
    ShowCount();
    UpdateExchangePointDesc();
}

void RechargeSchoolPointsView::BtnMakeOnClick() {
    // The button's image stops taking input while blocked; a tap that still arrives (a bound
    // handler hears every tap) sends nothing.
    UpdateExchangePointDesc();
    if (blocked_) return;
    if (SkillProxy* skills = SkillProxy::Current()) skills->GenrePointExchange(willExchangePoint);
    // The panel closes without waiting for an answer; the next Show reads the exchanged total
    // afresh.
    Hide();
}

void RechargeSchoolPointsView::CostItemOnClick() {
    // The plus mark is also up when only the limit blocks, so a tap then opens the ways to get the
    // item as well.
    if (plus && plus->GetGameObject().ActiveSelf()) {
        NotifyFacade(NotificationConstant::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{costItemId, 1});
        return;
    }
    if (const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(costItemId))
        PropTip::Show(*item);
}
