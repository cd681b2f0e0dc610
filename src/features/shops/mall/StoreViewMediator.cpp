#include "features/shops/mall/StoreViewMediator.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/mall/Moon_Center.h"
#include "features/shops/mall/StoreItem.h"
#include "features/shops/mall/StoreView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/VipProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kCopper = 100002;
constexpr std::int32_t kSilverIngot = 100003;
constexpr std::int32_t kGoldIngot = 100004;
constexpr std::int32_t kBoundSilver = 100005;
constexpr std::int32_t kRechargePage = 4;
constexpr std::int32_t kVisibleRows = 9;
const glm::vec4 kShort{1, 0, 0, 1};
const glm::vec4 kEnough{18 / 255.0f, 30 / 255.0f, 74 / 255.0f, 1};

std::int64_t Balance(std::int32_t currency) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(currency) : 0;
}

std::int32_t VipExtra(std::int32_t itemId) {
    std::int32_t add = 0;
    if (VipProxy* vip = host::Registered<VipProxy>())
        if (vip->VipDetect(StoreProxy::kVipMallBuyMaxCount, itemId, add, false)) return add;
    return 0;
}

void Tip(const char* key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

std::string LineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::int32_t CurrencyOf(StoreSubPage page) {
    return page == StoreSubPage::SilVER ? kBoundSilver : kGoldIngot;
}

}  // namespace

StoreViewMediator::StoreViewMediator()
    : TableMediator(NAME), self_(std::make_shared<StoreViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        roleProxy = facade->RetrieveProxy("RoleInfoProxy");
        proxy = dynamic_cast<StoreProxy*>(facade->RetrieveProxy(StoreProxy::NAME));
        shopProxy = facade->RetrieveProxy("ShopViewProxy");
        monthCardProxy = facade->RetrieveProxy("MonthCardProxy");
    }
    UIViewLoader::RegisterView<StoreView>("StoreView", {StoreView::kAssetName});
    host::Template::RegisterComponent(StoreItem::kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<StoreItem>();
    });
}

StoreViewMediator::~StoreViewMediator() { *self_ = nullptr; }

host::InterestTable<StoreViewMediator> StoreViewMediator::Interests() {
    using M = StoreViewMediator;
    return {
        {N::STORE_OPEN, &M::OnStoreOpen},    {N::SHOW_STORE, &M::OnShowStore},
        {N::STORE_DEAL, &M::OnStoreDeal},    {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard},
        {N::EXCHANGESUC, &M::OnExchangeSuc},
    };
}

const RmbShopPo* StoreViewMediator::getRMBShopByItemId(std::int32_t itemId, std::int32_t resourceType) {
    for (const RmbShopPo& row : StoreProxy::listRmb())
        if (row.itemId == itemId && row.resourceType == resourceType) return &row;
    return nullptr;
}

StoreSubPage StoreViewMediator::getSubPageByShopId(std::int32_t itemId) {
    for (const RmbShopPo& row : StoreProxy::listRmb())
        if (row.itemId == itemId)
            return row.resourceType == kBoundSilver ? StoreSubPage::SilVER : StoreSubPage::GOLD;
    return StoreSubPage::GOLD;
}

void StoreViewMediator::resetPageParam() {
    curId = 1;
    moonCurId = 0;
    curLimitNum = 0;
    curNum = 0;
    curPrice = 0;
    rmbpo.reset();
    moonpo.reset();
}

const RmbShopPo* StoreViewMediator::getSelectItem(const std::vector<std::shared_ptr<Store_State>>& list) {
    for (const auto& cell : list)
        if (cell->isSelect) return &cell->rmbShopPo;
    return list.empty() ? nullptr : &list.front()->rmbShopPo;
}

StoreSubPage StoreViewMediator::Page() const {
    const StoreView* view = view_.Get();
    return view ? view->getChooseType() : StoreSubPage{0};
}

void StoreViewMediator::OnStoreOpen(const std::vector<std::any>& body) {
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) roleLevel = role->roleBaseInfo().level;
    if (view_) return;
    host::GameObject* const* root = body.size() > 0 ? std::any_cast<host::GameObject*>(&body[0]) : nullptr;
    const auto* itemId = body.size() > 2 ? std::any_cast<std::int32_t>(&body[2]) : nullptr;
    const auto* pageId = body.size() > 3 ? std::any_cast<std::int32_t>(&body[3]) : nullptr;
    StoreView* view = root && *root ? (*root)->GetComponent<StoreView>() : nullptr;
    if (!view || !itemId || !pageId) {
        host::Log::Error("STORE_OPEN: the body is not {mall page, count, item, tab}");
        return;
    }
    resetPageParam();
    view_ = view;
    view->BindParts();
    std::weak_ptr<StoreViewMediator*> self = self_;
    const auto onCell = [self](StoreSubPage page) {
        return [self, page](DynamicInfinityItem* item) {
            const auto alive = self.lock();
            if (!alive || !*alive || !item) return;
            if (page == StoreSubPage::MONTHCARD)
                (*alive)->OnMoonCellClick(item->GetData<Moon_Store_State>().get());
            else
                (*alive)->OnCellClick(item->GetData<Store_State>().get(), page);
        };
    };
    view->commodity_Scroll->InitRendererList(onCell(StoreSubPage::GOLD), nullptr);
    view->commodity_Scroll_Moon->InitRendererList(onCell(StoreSubPage::MONTHCARD), nullptr);
    view->commodity_Scroll_Silver->InitRendererList(onCell(StoreSubPage::SilVER), nullptr);
    BuildList(kGoldIngot);
    BuildMoonList();
    BuildList(kBoundSilver);
    StoreProxy* store = StoreProxy::Current();
    SetShown(view->Img_redPoint, store && store->isReflush == 1);
    if (store) store->isFirstOPen = true;
    SetShown(view->img_Lock, ShopsSeams::Instance().isBuyMonthCard() != 1);
    StoreProxy::SendResoureType(kGoldIngot);

    BindClick(view->btn_Reduce, self, &StoreViewMediator::OnMinus);
    BindClick(view->btn_Add, self, &StoreViewMediator::OnPlus);
    BindClick(view->btn_Arrow, self, &StoreViewMediator::OnMax);
    BindClick(view->btn_Buy, self, &StoreViewMediator::BuyShop);
    const host::Handle<StoreView> page(view);
    BindClick(view->tishi, page, [](StoreView& v) {
        SetShown(v.gam[4], true);
        SetShown(v.panel_Btn, true);
    });
    BindClick(view->panel_Btn, page, [](StoreView& v) {
        SetShown(v.gam[4], false);
        SetShown(v.panel_Btn, false);
    });
    PointerClickListener::Bind(host::Handle<host::Button>(view->btn_MoonBuy), nullptr,
                               [] { NotifyFacade(N::SKIP_MOUTHCARDVIEW); });
    BindClick(view->inputButton, page, [](StoreView& v) {
        if (v.key) NotifyFacade(N::SMALL_KEYBOARD_VIEW_SHOW, v.key, std::string(kKeyboardSource));
    });
    void (StoreViewMediator::*tabs[])() = {&StoreViewMediator::OnGoldTab, &StoreViewMediator::OnSilverTab,
                                           &StoreViewMediator::OnMoonTab};
    for (std::size_t i = 0; i < view->list_Toggle_Store.size(); ++i) {
        host::Toggle* toggle = view->list_Toggle_Store[i];
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([self, act = tabs[i]](bool on) {
            if (const auto alive = self.lock(); on && alive && *alive) ((*alive)->*act)();
        });
    }

    const auto tab = static_cast<StoreSubPage>(*pageId);
    FillCurrencyBar(tab);
    const std::size_t shown = tab == StoreSubPage::GOLD ? 0 : tab == StoreSubPage::SilVER ? 1 : 2;
    for (std::size_t i = 0; i < view->list_Toggle_Store.size(); ++i)
        view->list_Toggle_Store[i]->SetIsOnWithoutNotify(i == shown);
    InitCommodity(tab);
    if (tab == StoreSubPage::GOLD || tab == StoreSubPage::SilVER) initStoreSelect(tab, *itemId);
    host::UserLines::Say("mall: opened on tab " + std::to_string(*pageId));
}

void StoreViewMediator::BuildList(std::int32_t currency) {
    StoreView* view = view_.Get();
    if (!view) return;
    const bool gold = currency == kGoldIngot;
    if (gold ? !view->objRect || !view->commodity_Scroll
             : !view->scrSilverStore || !view->commodity_Scroll_Silver)
        return;
    std::vector<std::shared_ptr<Store_State>>& cells = gold ? listGold : listSilver;
    cells.clear();
    const ShopViewProxy* totals = ShopViewProxy::Current();
    for (const RmbShopPo& row : StoreProxy::listRmb()) {
        if (row.resourceType != currency) continue;
        bool listed = false;
        if (row.ShowConditionType == 0) {
            listed = roleLevel >= row.ShowConditionNum;
        } else if (row.ShowConditionType == 1 && totals) {
            const auto found = totals->Dic_CurrencyTotalValue.find(kGoldIngot);
            listed = found != totals->Dic_CurrencyTotalValue.end() && found->second >= row.ShowConditionNum;
        }
        if (!listed) continue;
        auto cell = std::make_shared<Store_State>();
        cell->rmbShopPo = row;
        cell->tipPos = view->img_TipPos;
        cells.push_back(std::move(cell));
    }
    (gold ? view->commodity_Scroll : view->commodity_Scroll_Silver)->SetDataProvider(MakeListRecords(cells));
    SetCaptions();
}

void StoreViewMediator::BuildMoonList() {
    StoreView* view = view_.Get();
    const StoreProxy* store = StoreProxy::Current();
    if (!view || !store) return;
    listMoon.clear();
    for (const StoreDate& entry : store->moonShopPoList) {
        const MoonShopPo* row = StoreProxy::GetMoonShopPo(entry.id);
        if (!row) continue;
        auto cell = std::make_shared<Moon_Store_State>();
        cell->moonShopPo = *row;
        cell->tipPos = view->img_TipPos;
        listMoon.push_back(std::move(cell));
    }
    if (!listMoon.empty()) {
        listMoon.front()->isSelect = true;
        moonCurId = listMoon.front()->moonShopPo.id;
    }
    view->commodity_Scroll_Moon->SetDataProvider(MakeListRecords(listMoon));
    MoonSelectChange(listMoon.empty() ? nullptr : &listMoon.front()->moonShopPo);
    SetCaptions();
}

void StoreViewMediator::SetCaptions() {
    StoreView* view = view_.Get();
    if (!view) return;
    view->buy->SetMarkup(host::Markup::Own(LocalizationText::GetText("store_buy")));
    view->purchase->SetMarkup(host::Markup::Own(LocalizationText::GetText("store_mrxg")));
    view->expenditure->SetMarkup(host::Markup::Own(LocalizationText::GetText("store_yjhf")));
    view->label->SetMarkup(host::Markup::Own(LocalizationText::GetText("store_ybsc")));
    view->label1->SetMarkup(host::Markup::Own(LocalizationText::GetText("store_lysc")));
    view->number->SetMarkup(host::Markup::Own(LocalizationText::GetText("store_number")));
    view->text_MoonRefresh->SetMarkup(host::Markup::Own(LocalizationText::GetText("store_moontext")));
}

void StoreViewMediator::InitCommodity(StoreSubPage page) {
    StoreView* view = view_.Get();
    if (!view) return;
    host::GameObject& root = view->GetGameObject();
    const bool gold = page == StoreSubPage::GOLD;
    const bool silver = page == StoreSubPage::SilVER;
    const bool moon = !gold && !silver;
    if (moon) {
        if (StoreProxy* store = StoreProxy::Current()) {
            if (store->isReflush == 1) {
                NotifyFacade(N::COMMERCETOTALVIEW_RED_POINT, std::vector<std::any>{std::int32_t{2}, false});
                SetShown(view->Img_redPoint, false);
            }
            store->isReflush = 0;
        }
    }
    const bool holder = havaMouthCard == 1;
    SetShown(view->objRect, gold);
    SetShown(&screen_parts::Object(root, "commodityList_Moon"), moon);
    SetShown(view->moon_Text, moon);
    SetShown(&screen_parts::Object(root, "commodityList_Silver"), silver);
    SetShown(view->gam[0], moon);
    SetShown(view->gam[1], moon && holder);
    SetShown(view->gam[2], !moon || holder);
    SetShown(view->gam[3], moon && !holder);
    SetShown(view->inputButton, !moon || holder);
}

void StoreViewMediator::FillCurrencyBar(StoreSubPage page) {
    StoreView* view = view_.Get();
    if (!view) return;
    const auto point = [](std::int32_t currency) { return static_cast<std::int32_t>(Balance(currency)); };
    switch (page) {
        case StoreSubPage::GOLD:
            return view->setResrouce(page, 0, point(kGoldIngot));
        case StoreSubPage::SilVER:
            return view->setResrouce(page, point(kSilverIngot), point(kBoundSilver));
        case StoreSubPage::MONTHCARD:
            return view->setResrouce(page, 0, 0);
        default:
            return view->setResrouce(page, 0, 0);
    }
}

void StoreViewMediator::OnGoldTab() {
    InitCommodity(StoreSubPage::GOLD);
    if (const RmbShopPo* row = getSelectItem(listGold)) {
        for (const auto& cell : listGold)
            if (&cell->rmbShopPo == row) cell->isSelect = true;
        if (StoreView* view = view_.Get()) view->commodity_Scroll->RefreshDataProvider();
        SelectChage(row, StoreSubPage::GOLD);
    }
    FillCurrencyBar(StoreSubPage::GOLD);
}

void StoreViewMediator::OnSilverTab() {
    InitCommodity(StoreSubPage::SilVER);
    if (const RmbShopPo* row = getSelectItem(listSilver)) {
        for (const auto& cell : listSilver)
            if (&cell->rmbShopPo == row) cell->isSelect = true;
        if (StoreView* view = view_.Get()) view->commodity_Scroll_Silver->RefreshDataProvider();
        SelectChage(row, StoreSubPage::SilVER);
    }
    FillCurrencyBar(StoreSubPage::SilVER);
}

void StoreViewMediator::OnMoonTab() {
    InitCommodity(StoreSubPage::MONTHCARD);
    MoonSelectChange(StoreProxy::GetMoonShopPo(moonCurId));
    RefreshPrice(curNum, StoreSubPage::MONTHCARD);
    FillCurrencyBar(StoreSubPage::MONTHCARD);
}

void StoreViewMediator::initStoreSelect(StoreSubPage page, std::int32_t itemId) {
    StoreView* view = view_.Get();
    if (!view) return;
    std::vector<std::shared_ptr<Store_State>>& cells = page == StoreSubPage::SilVER ? listSilver : listGold;
    DynamicInfinityListRenderer* list =
        page == StoreSubPage::SilVER ? view->commodity_Scroll_Silver : view->commodity_Scroll;
    if (itemId == 0) {
        if (cells.empty()) return;
        cells.front()->isSelect = true;
        list->RefreshDataProvider();
        SelectChage(&cells.front()->rmbShopPo, page);
        if (host::ScrollRect* scroll =
                page == StoreSubPage::SilVER ? view->scrSilverStore : view->scrGoldStore)
            scroll->SetVerticalNormalizedPosition(1);
        return;
    }
    const RmbShopPo* row = getRMBShopByItemId(itemId, CurrencyOf(page));
    if (!row) {
        host::Log::Error("商品没有找到：" + std::to_string(itemId));
        return;
    }
    const RmbShopPo chosen = *row;
    for (const auto& cell : cells) cell->isSelect = cell->rmbShopPo.itemId == itemId;
    list->RefreshDataProvider();
    SelectChage(&chosen, page);
    ScrollTo(page, itemId);
}

void StoreViewMediator::ScrollTo(StoreSubPage page, std::int32_t itemId) {
    StoreView* view = view_.Get();
    if (!view) return;
    const auto& cells = page == StoreSubPage::SilVER ? listSilver : listGold;
    host::ScrollRect* scroll = page == StoreSubPage::SilVER ? view->scrSilverStore : view->scrGoldStore;
    std::size_t p = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]->rmbShopPo.itemId == itemId) {
            p = i + 1;
            break;
        }
    if (!scroll) return;
    if (p < static_cast<std::size_t>(kVisibleRows))
        scroll->SetVerticalNormalizedPosition(1);
    else
        scroll->SetVerticalNormalizedPosition(1 - static_cast<float>(p) / static_cast<float>(cells.size()));
}

void StoreViewMediator::OnCellClick(const Store_State* cell, StoreSubPage page) {
    StoreView* view = view_.Get();
    if (!cell || !view) return;
    const RmbShopPo row = cell->rmbShopPo;
    auto& cells = page == StoreSubPage::SilVER ? listSilver : listGold;
    for (const auto& other : cells) {
        if (other.get() == cell)
            other->isSelect = true;
        else if (other->rmbShopPo.id != row.id)
            other->isSelect = false;
    }
    (page == StoreSubPage::SilVER ? view->commodity_Scroll_Silver : view->commodity_Scroll)
        ->RefreshDataProvider();
    SelectChage(&row, page);
}

void StoreViewMediator::OnMoonCellClick(const Moon_Store_State* cell) {
    StoreView* view = view_.Get();
    if (!cell || !view) return;
    const MoonShopPo row = cell->moonShopPo;
    for (const auto& other : listMoon) {
        if (other.get() == cell)
            other->isSelect = true;
        else if (other->moonShopPo.id != row.id)
            other->isSelect = false;
    }
    view->commodity_Scroll_Moon->RefreshDataProvider();
    MoonSelectChange(&row);
    RefreshPrice(curNum, StoreSubPage::MONTHCARD);
}

void StoreViewMediator::ShowSoldOut(bool soldOut, bool moon) {
    StoreView* view = view_.Get();
    if (!view) return;
    view->img_Buy->sprite = screen_parts::Sprite("common_ui", soldOut ? "img_mid_btn_1" : "img_mid_btn_0");
    if (soldOut) {
        view->img_SellEmpty->sprite = screen_parts::Sprite("common_ui", "Time_limit_disabled");
        SetShown(view->img_SellEmpty, true);
    } else if (moon) {
        view->img_SellEmpty->sprite = screen_parts::Sprite("common_ui", "corner_gold");
        SetShown(view->img_SellEmpty, true);
    } else {
        SetShown(view->img_SellEmpty, false);
    }
    view->btn_Buy->interactable = !soldOut;
    curNum = soldOut ? 0 : 1;
}

void StoreViewMediator::DrawItem(std::int32_t itemId, StoreSubPage page) {
    StoreView* view = view_.Get();
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    if (!view || !item) return;
    RefreshPrice(curNum, page);
    view->text_Title->SetMarkup(host::Markup::Own(
        ColorUtil::GetColorStringByQuality(KitLite::GetItemName(item, nullptr), item->quality)));
    view->introduce->text = LineBreaks(item->descrip);
}

void StoreViewMediator::SelectChage(const RmbShopPo* po, StoreSubPage page) {
    rmbpo = po ? std::make_shared<const RmbShopPo>(*po) : nullptr;
    isMouthStore = 0;
    isSelectRmbShop = true;
    StoreView* view = view_.Get();
    if (!po || !view) return;
    const RmbShopPo row = *po;
    const NewItemPo* coin = StaticDataManager::Instance().GetStaticData<NewItemPo>(row.resourceType);
    view->diamand->sprite = coin ? coin->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
    view->diamand->SetNativeSize();
    curLimitNum = static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{row.limitNum} + VipExtra(row.itemId), std::numeric_limits<std::int32_t>::max()));
    curPrice = row.price;
    curResourceType = row.resourceType;
    curId = row.id;
    poLimitType = row.limitType;
    curOneTimeMaxNum = row.oneTimeMaxNum;
    SetShown(view->img_SellEmpty, true);
    SetShown(view->purchase, row.limitType == 1 || row.limitType == 2);
    if (row.limitType == 1) view->purchase->text = "每日限购:";
    if (row.limitType == 2) view->purchase->text = "每周限购:";
    StoreDeal(row.id);
    SetShown(view->grade, row.limitType == 1 || row.limitType == 2);
    ShowSoldOut(SoldOut(), false);
    tempNum = 0;
    view->inputField->SetText(std::to_string(curNum));
    DrawItem(row.itemId, page);
}

void StoreViewMediator::MoonSelectChange(const MoonShopPo* po) {
    isMouthStore = 1;
    StoreView* view = view_.Get();
    if (!po || !view) return;
    const MoonShopPo row = *po;
    moonpo = std::make_shared<const MoonShopPo>(row);
    isSelectRmbShop = false;
    tempNum = 0;
    // The card state is read before the price it decides, not left from the last counter refresh.
    havaMouthCard = ShopsSeams::Instance().isBuyMonthCard();
    view->text_FormerPrice->text = std::to_string(row.OrigPrice);
    view->text_NowPrice->text = std::to_string(row.price);
    const host::Sprite icon = screen_parts::Sprite("icon", std::to_string(row.resourceType));
    for (host::Image* image : {view->diamand, view->moon_Center->FormerImage, view->moon_Center->Now_Image}) {
        image->sprite = icon;
        image->SetNativeSize();
    }
    curLimitNum = row.limitNum;
    curPrice = havaMouthCard == 1 ? row.price : row.OrigPrice;
    moonCurId = row.id;
    curResourceType = row.resourceType;
    curOneTimeMaxNum = row.oneTimeMaxNum;
    view->ditance->text = std::to_string(10 - row.Discount);
    view->purchase->text = "限时购买";
    SetShown(view->purchase, true);
    StoreDeal(row.id);
    SetShown(view->grade, true);
    ShowSoldOut(curBuyNum == curLimitNum, true);
    view->inputField->SetText(std::to_string(curNum));
    DrawItem(row.itemId, StoreSubPage::MONTHCARD);
}

void StoreViewMediator::StoreDeal(std::int32_t id) {
    curBuyNum = 0;
    havaMouthCard = ShopsSeams::Instance().isBuyMonthCard();
    const StoreProxy* store = StoreProxy::Current();
    std::int64_t limit = 0;
    if (store) {
        const auto& bought = isMouthStore == 1 ? store->moonShopPoList : store->rmbShopPoList;
        for (const StoreDate& entry : bought)
            if (entry.id == id) {
                curBuyNum = entry.buyNum;
                break;
            }
    }
    if (isMouthStore == 1) {
        if (const MoonShopPo* row = StoreProxy::GetMoonShopPo(id)) limit = row->limitNum;
    } else if (const RmbShopPo* row = StoreProxy::GetRmbShopPo(id)) {
        limit = std::int64_t{row->limitNum} + VipExtra(row->itemId);
    }
    if (StoreView* view = view_.Get(); view && view->grade)
        view->grade->SetMarkup(host::Markup::Own("<color=#43933d>" + std::to_string(curBuyNum) + "</color>/" +
                                                 std::to_string(limit)));
}

bool StoreViewMediator::SoldOut() const {
    if (isMouthStore == 1) return curBuyNum == curLimitNum;
    return poLimitType != 0 && curBuyNum == curLimitNum;
}

void StoreViewMediator::RefreshPrice(std::int32_t num, StoreSubPage page) {
    StoreView* view = view_.Get();
    if (!view) return;
    std::int64_t balance = 0;
    if (page == StoreSubPage::GOLD)
        balance = Balance(kGoldIngot);
    else if (page == StoreSubPage::SilVER)
        balance = Balance(kBoundSilver) + Balance(kSilverIngot);
    else
        balance = moonpo ? Balance(moonpo->resourceType) : 0;
    // The total of a wide count at a high price passes int32.
    const std::int64_t total = std::int64_t{num} * curPrice;
    view->price->text = std::to_string(total);
    view->price->color = balance < total ? kShort : kEnough;
    view->inputField->SetText(std::to_string(num));
}

void StoreViewMediator::OnMinus() {
    if (curNum <= 1) return;
    --curNum;
    RefreshPrice(curNum, Page());
}

void StoreViewMediator::OnPlus() {
    if (isMouthStore == 1) {
        if (curBuyNum == curLimitNum || curNum == curLimitNum || curNum >= curOneTimeMaxNum)
            return Tip("SHOPVIEW_DES04");
    } else {
        const bool limited = poLimitType != 0;
        if ((limited && curBuyNum == curLimitNum) || curNum >= curOneTimeMaxNum ||
            (limited && std::int64_t{curNum} + 1 > curLimitNum))
            return Tip("SHOPVIEW_DES04");
    }
    ++curNum;
    RefreshPrice(curNum, Page());
}

void StoreViewMediator::OnMax() {
    if (SoldOut()) return;
    curNum = curOneTimeMaxNum;
    const bool applies = isMouthStore == 1 || poLimitType != 0;
    if (applies && std::int64_t{curBuyNum} + curOneTimeMaxNum > curLimitNum) curNum = curLimitNum - curBuyNum;
    RefreshPrice(curNum, Page());
}

void StoreViewMediator::OnKeyboard(const host::Notification& notification) {
    if (notification.Type().value_or("") != kKeyboardSource) return;
    const auto* key = notification.BodyAs<std::int32_t>();
    if (!key || !view_) return;
    OnKey(*key);
}

void StoreViewMediator::OnKey(std::int32_t key) {
    if (key < 0 || key > 10) return;
    if (key == 10) {
        if (curNum <= 9) {
            curNum = 1;
            tempNum = 0;
        } else {
            curNum = tempNum = curNum / 10;
        }
        return RefreshPrice(curNum, Page());
    }
    if (SoldOut() || (isMouthStore == 1 && curNum == curLimitNum)) return Tip("SHOPVIEW_DES04");
    StoreProxy* store = StoreProxy::Current();
    const std::int32_t r =
        store ? store->GetResidueNum(isMouthStore == 1 ? 1 : 0, isMouthStore == 1 ? moonCurId : curId) : 0;
    // Kept within the bounds below, the typed number never needs more than 64 bits here.
    std::int64_t typed = std::int64_t{tempNum} * 10 + key;
    if (r < curOneTimeMaxNum) {
        if (typed >= r) {
            Tip("SHOPVIEW_DES04");
            typed = r;
        }
    } else if (typed > curOneTimeMaxNum) {
        typed = curOneTimeMaxNum;
        Tip("SHOPVIEW_DES04");
    }
    tempNum = static_cast<std::int32_t>(typed);
    curNum = tempNum < 1 ? 1 : tempNum;
    RefreshPrice(curNum, Page());
}

void StoreViewMediator::BuyShop() {
    if (!Util_ZAD::canPutinBackpack()) {
        PopTips::ShowPopTips("背包已满!");
        return;
    }
    const StoreSubPage page = Page();
    const bool mallPage = page == StoreSubPage::GOLD || page == StoreSubPage::SilVER;
    if (!mallPage || poLimitType != 0) {
        if (curBuyNum == curLimitNum) return;
        if (std::int64_t{curBuyNum} + curNum > curLimitNum) return Tip("SHOPVIEW_DES04");
    }
    const std::int64_t cost = std::int64_t{curNum} * curPrice;
    if (page == StoreSubPage::MONTHCARD) {
        if (Balance(curResourceType) < cost) {
            if (curResourceType == kCopper)
                NotifyFacade(N::OPEN_AE_SILVER);
            else if (curResourceType == kSilverIngot)
                NotifyFacade(N::OPEN_AE_GOLD);
            else if (curResourceType == kGoldIngot)
                NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargePage);
            else if (curResourceType == kBoundSilver)
                PopTips::ShowPopTips("绑定银两不足");
            return;
        }
    } else if (page == StoreSubPage::SilVER) {
        if (Balance(kBoundSilver) + Balance(kSilverIngot) < cost) {
            Tip("COMMERCE_DES09");
            NotifyFacade(N::OPEN_AE_GOLD);
            return;
        }
    } else if (page == StoreSubPage::GOLD) {
        if (Balance(kGoldIngot) < cost) {
            Tip("COMMERCE_DES08");
            NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargePage);
            return;
        }
    }
    StoreProxy* store = StoreProxy::Current();
    if (!store) return;
    const auto count = static_cast<std::int16_t>(std::clamp(curNum, 0, 32767));
    if (mallPage) {
        isMouthStore = 0;
        store->RequestStoreDeal(0, curId, count);
        host::UserLines::Say("mall: buys " + std::to_string(curNum) + " of row " + std::to_string(curId));
    } else {
        isMouthStore = 1;
        store->RequestStoreDeal(1, moonCurId, count);
        host::UserLines::Say("mall: buys " + std::to_string(curNum) + " of month-card row " +
                             std::to_string(moonCurId));
    }
}

void StoreViewMediator::OnStoreDeal() {
    NotifyFacade(N::COMMERCETOTALVIEW_GET_BUY);
    NotifyFacade(N::WELFARE_AWARDGETSUCCESS);
    StoreView* view = view_.Get();
    if (!view) return;
    if (std::int64_t{curNum} + curBuyNum == curLimitNum) {
        ShowSoldOut(true, isMouthStore == 1);
        view->inputField->SetText("0");
        view->price->text = "0";
    }
    StoreDeal(isMouthStore == 1 ? moonCurId : curId);
    FillCurrencyBar(Page());
    RefreshPrice(curNum, Page());
    host::UserLines::Say("mall: row " + std::to_string(isMouthStore == 1 ? moonCurId : curId) + " bought " +
                         std::to_string(curBuyNum) + " of " + std::to_string(curLimitNum) +
                         (SoldOut() ? ", sold out" : ""));
}

void StoreViewMediator::OnShowStore() {
    if (view_) BuildMoonList();
}

void StoreViewMediator::OnExchangeSuc() { RefreshPrice(curNum, Page()); }
