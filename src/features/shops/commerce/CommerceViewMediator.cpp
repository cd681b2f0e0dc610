/*
 * Runs the commerce page, turning notifications and widget events into a chosen row, a count and
 * trade requests. OnOpen binds the page and calls TabSwitch, which builds the buy menu or the sell
 * list; a choice made there ends in ShowBuyRow or ShowSellItem. Those two set isBuy, the row copy,
 * curCommerceData and mBuyNum, which the count, cost and trade methods share, so the row has to be
 * set before those do anything. Count changes go through CountUpdate, which trims and draws the
 * number. OnMain only sends a request; OnGetBuy redraws the page when its notification arrives.
 */
#include "features/shops/commerce/CommerceViewMediator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/commerce/CommercePanels.h"
#include "features/shops/commerce/CommerceView.h"
#include "features/shops/commerce/LoopItem_CommerceView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LoopScrollRect.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

// Both ids are compared with a row's resourceType in OnMain, to pick the page that opens when the
// balance is too low.
constexpr std::int32_t kCopper = 100002;
constexpr std::int32_t kSilverIngot = 100003;
// BuildSellList asks for at least this many cells: 12 items still give 30 cells, 45 items give 45.
constexpr std::int32_t kLeastSellCells = 30;
// RebuildItems writes this prefix and the row id into a buy cell's object name, and OnGetBuy reads
// the id back from it, so both must use the same text.
constexpr const char* kCellPrefix = "物品：";

// Without a points proxy the balance counts as 0, so a purchase that costs anything is treated as
// unaffordable.
std::int64_t Balance(std::int32_t currency) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(currency) : 0;
}

host::Text* ChildText(host::GameObject& object, const char* name) {
    host::GameObject* child = object.FindChild(name);
    return child ? child->GetComponent<host::Text>() : nullptr;
}

// The first text below the object, depth first.
host::Text* FirstText(host::GameObject& object) {
    // A child's own text is tried before its descendants, and the text on the starting object
    // itself is not considered.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        host::GameObject& child = object.GetChild(i);
        if (host::Text* text = child.GetComponent<host::Text>()) return text;
        if (host::Text* deeper = FirstText(child)) return deeper;
    }
    return nullptr;
}

std::string LineBreaks(std::string text) {
    // Replaces the two characters backslash and n with one real line break. The search goes on one
    // position later, just behind the inserted break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// An item id the table does not know gives an empty title.
std::string ItemTitle(std::int32_t itemId) {
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    return item ? ColorUtil::GetColorStringByQuality(KitLite::GetItemName(item, nullptr), item->quality)
                : std::string();
}

host::Sprite CurrencyIcon(std::int32_t currency) {
    const NewItemPo* coin = StaticDataManager::Instance().GetStaticData<NewItemPo>(currency);
    // Without an item record for the currency, its id in decimal serves as the sprite name.
    return screen_parts::Sprite("icon", coin ? coin->icon : std::to_string(currency));
}

// Lets callers compute in 64 bits and store in 32: a result outside the int32 range stops at the
// nearer bound and does not wrap.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// self_ is a shared holder of this pointer. Listeners keep a weak reference to the holder, so one
// that outlives the mediator finds nothing to call.
CommerceViewMediator::CommerceViewMediator()
    : TableMediator(NAME), self_(std::make_shared<CommerceViewMediator*>(this)) {
    UIViewLoader::RegisterView<CommerceView>(CommerceView::kAssetName, {CommerceView::kAssetName});
}

// Clearing the pointer covers a callback that still holds the shared holder at this moment: its
// lock succeeds, but the null inside stops it.
CommerceViewMediator::~CommerceViewMediator() { *self_ = nullptr; }

host::InterestTable<CommerceViewMediator> CommerceViewMediator::Interests() {
    using M = CommerceViewMediator;
    return {
        {N::COMMERCEVIEW_OPEN, &M::OnOpen},
        {N::COMMERCETOTALVIEW_GET_BUY, &M::OnGetBuy},
        {N::COMMERCEVIEW_UPDATE_SELLITEM, &M::OnSellItem},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard},
        {N::COMMERCETOTALVIEW_GET_LEFTNUMBYID, &M::OnLeftNum},
        {N::GET_ITEM_ZAD, &M::OnAny},
    };
}

// The proxy is fetched on first need and initialised once. While none exists, the next call tries
// again, which is why the handlers call this first and still check for null.
void CommerceViewMediator::Proxy() {
    if (mCommerceViewProxy) return;
    mCommerceViewProxy = CommerceViewProxy::Current();
    if (mCommerceViewProxy) mCommerceViewProxy->Init();
}

// Gives the deviation from the reference price as coloured text. A price of 95 against 120 is
// -20.8333 percent, which is rounded to -20.83 and shown as "-20.83%".
std::string CommerceViewMediator::PricePercent(std::int32_t price, std::int32_t reference) {
    // A reference of 0 gives no quotient; the page shows no deviation then.
    float p = reference > 0 ? (static_cast<float>(price) / static_cast<float>(reference) - 1) * 100 : 0;
    // Rounding to two decimals comes before the sign tests, so a deviation that rounds to zero is
    // shown as "0%" with no sign.
    p = std::nearbyint(p * 100) / 100;
    char digits[32];
    // The sign is added by hand below, so the absolute value is printed. to_chars writes the
    // shortest form, without trailing zeros and regardless of locale.
    const auto written = std::to_chars(digits, digits + sizeof digits, std::fabs(p));
    const std::string number(digits, written.ptr);
    if (p > 0) return Util_ZAD::SetStringColor("+" + number + "%", "04b406");
    if (p < 0) return Util_ZAD::SetStringColor("-" + number + "%", "007c0d");
    return Util_ZAD::SetStringColor("0%", "17334BFF");
}

// The two sides keep separate rows and isBuy selects one; the result is null until a row was
// chosen on that side.
const CommerceShopPo* CommerceViewMediator::Row() const {
    return isBuy ? curCommerceShopPo.get() : curCommerceShopPo_Sell.get();
}

// A limit of 50 with 20 already bought leaves 30. curCommerceData is shared by both sides, so the
// result is right only while it holds the data of the buy row.
std::int32_t CommerceViewMediator::LeftToBuy() const {
    const CommerceShopPo* row = curCommerceShopPo.get();
    return row ? Clamp32(std::int64_t{row->limitNum} - curCommerceData.m_iBuyNum) : 0;
}

// The same subtraction for selling, with the sold count; it needs curCommerceData to belong to the
// sell row.
std::int32_t CommerceViewMediator::LeftToSell() const {
    const CommerceShopPo* row = curCommerceShopPo_Sell.get();
    return row ? Clamp32(std::int64_t{row->limitNum} - curCommerceData.m_iSellNum) : 0;
}

// The body is {page object, tab, id, count}. The id means a shop row on tab 0 but an item on tab
// 1, and an id or count of 0 means that nothing particular is asked for.
void CommerceViewMediator::OnOpen(const std::vector<std::any>& body) {
    Proxy();
    // The pointer form of any_cast gives null when the stored type differs, so a number sent as
    // anything but int32 ends in the error branch below.
    host::GameObject* const* root = body.size() > 0 ? std::any_cast<host::GameObject*>(&body[0]) : nullptr;
    const auto* tab = body.size() > 1 ? std::any_cast<std::int32_t>(&body[1]) : nullptr;
    const auto* id = body.size() > 2 ? std::any_cast<std::int32_t>(&body[2]) : nullptr;
    const auto* count = body.size() > 3 ? std::any_cast<std::int32_t>(&body[3]) : nullptr;
    CommerceView* page = root && *root ? (*root)->GetComponent<CommerceView>() : nullptr;
    if (!page || !tab || !id || !count) {
        host::Log::Error("COMMERCEVIEW_OPEN: the body is not {chamber page, tab, id, count}");
        return;
    }
    // State changes start here, after the checks, so a malformed body leaves the current choice as
    // it was.
    curIndex = *tab;
    if (curIndex == 0 && *id != 0) {
        if (const CommerceShopPo* row = StaticDataManager::Instance().GetStaticData<CommerceShopPo>(*id)) {
            // The page keeps its own copy of the row, so the choice does not depend on the table's
            // storage.
            curCommerceShopPo = std::make_shared<const CommerceShopPo>(*row);
            curIndex_Tab = row->tab;
            curIndex_ID = row->id;
        }
        if (*count != 0) mBuyNum = *count;
    } else if (curIndex == 1 && *id != 0) {
        // An item without a shop row is logged and not selected; the page still opens with the
        // choice it had.
        if (!CommerceViewProxy::GetPOByItemID(*id)) {
            host::Log::Error("这个道具无法卖出：" + std::to_string(*id));
        } else if (mCommerceViewProxy) {
            // The position in this list is what MSelectIndex holds, and BuildSellList takes its
            // items from the same call. The first item with a matching id wins.
            const std::vector<ItemVOPtr> sellable = mCommerceViewProxy->GetList_ItemVO();
            for (std::size_t i = 0; i < sellable.size(); ++i)
                if (sellable[i]->itemId == *id) {
                    curItemVO = sellable[i];
                    mCommerceViewProxy->MSelectIndex = static_cast<std::int32_t>(i);
                    MessagerMgr::getInstance().sendMessage(
                        std::any(this), LoopItem_CommerceView::kBusKey,
                        std::vector<std::any>{static_cast<std::int32_t>(i)});
                    break;
                }
        }
    }
    // Listeners are bound once per page object. Opening the same page again skips this block and
    // goes straight to choosing the tab.
    if (view_.Get() != page) {
        view_ = page;
        page->BindParts();
        std::weak_ptr<CommerceViewMediator*> self = self_;
        for (std::size_t i = 0; i < page->List_Toggle.size(); ++i) {
            host::Toggle* toggle = page->List_Toggle[i];
            toggle->group = page->ToggleGroup_Tab;
            // Clearing first keeps a single listener on the toggle, so one tap leads to one
            // TabSwitch call.
            toggle->onValueChanged.RemoveAllListeners();
            toggle->onValueChanged.AddListener([self, i](bool on) {
                if (const auto alive = self.lock(); alive && *alive)
                    (*alive)->TabSwitch(static_cast<std::int32_t>(i), on);
            });
        }
        // Both left sides start hidden; TabSwitch below shows the one that is wanted.
        SetShown(&page->Panel_Left_Buy->GetGameObject(), false);
        SetShown(&page->Panel_Left_Sell->GetGameObject(), false);
        if (auto* at = page->Panel_Left_Buy->Template_Toggle_01->GetComponent<host::RectTransform>())
            Layout_Height = at->AnchoredPosition().y;
        Panel_Right_CommerceView& right = *page->Panel_Right;
        BindButton(right.Btn_Decrease, self, &CommerceViewMediator::OnDecrease);
        BindButton(right.Btn_Main, self, &CommerceViewMediator::OnMain);
        BindButton(right.Btn_Plus, self, &CommerceViewMediator::OnPlus);
        BindButton(right.Btn_Plus_Max, self, &CommerceViewMediator::OnPlusMax);
        right.InputField_Num->onSelect.RemoveAllListeners();
        right.InputField_Num->onSelect.AddListener([self] {
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            CommerceViewMediator& me = **alive;
            CommerceView* view = me.view_.Get();
            if (!view) return;
            // Typing starts from zero each time the field is selected: with 25 shown, pressing 7
            // gives 7 and not 257.
            me.mSmallKeyNum = 0;
            // kKeyboardSource travels with the request because OnKeyboard accepts only
            // notifications whose type equals it.
            NotifyFacade(N::SMALL_KEYBOARD_VIEW_SHOW, view->Panel_Right->Tran_KeySmall,
                         std::string(kKeyboardSource));
        });
    }
    // The tabs are set without notifying and TabSwitch is called by hand, so the content is
    // rebuilt even if the wanted tab was already on.
    for (host::Toggle* toggle : page->List_Toggle) toggle->SetIsOnWithoutNotify(false);
    // A tab value other than 1 falls back to the buy side.
    const std::size_t shown = curIndex == 1 ? 1 : 0;
    page->List_Toggle[shown]->SetIsOnWithoutNotify(true);
    TabSwitch(1 - static_cast<std::int32_t>(shown), false);
    TabSwitch(static_cast<std::int32_t>(shown), true);
    // The switch above resets the count when it chooses a row, so the requested count has to be
    // set again here. CountUpdate then trims it to the limits.
    if (*count != 0) {
        mBuyNum = *count;
        CountUpdate();
    }
    if (const CommerceShopPo* row = Row())
        host::UserLines::Say("chamber of commerce: " + std::string(isBuy ? "buying" : "selling") + " row " +
                             std::to_string(row->id) + ", count " + std::to_string(mBuyNum) + " at " +
                             std::to_string(curCommerceData.m_iPrice) + ", " +
                             std::to_string(isBuy ? LeftToBuy() : LeftToSell()) + " left today");
}

// Switching off only hides a side. Switching on also rebuilds its content, so the lists are fresh
// each time a tab is shown.
void CommerceViewMediator::TabSwitch(std::int32_t index, bool on) {
    CommerceView* view = view_.Get();
    if (!view) return;
    SetShown(index == 0 ? &view->Panel_Left_Buy->GetGameObject() : &view->Panel_Left_Sell->GetGameObject(), on);
    if (!on) return;
    curIndex = index;
    if (index == 0) {
        NotifyFacade(N::START_DO_NOVICE, std::int32_t{25});
        BuildBuyMenu();
    } else {
        NotifyFacade(N::START_DO_NOVICE, std::int32_t{27});
        BuildSellList();
    }
}

// Rebuilds the categories and their tabs from the proxy's nested map, then turns on the toggles of
// the current choice. Turning on the tab runs TabToggle, which goes on to RebuildItems and
// ItemChoice, so the right side is filled from here too.
void CommerceViewMediator::BuildBuyMenu() {
    CommerceView* view = view_.Get();
    if (!view || !mCommerceViewProxy) return;
    Panel_Left_Buy_CommerceView& left = *view->Panel_Left_Buy;
    for (const auto& object : built_)
        if (object) host::Engine::DestroyImmediate(*object.Get());
    built_.clear();
    // These lists hold plain pointers to the objects just destroyed, so they have to be emptied
    // before anything walks them.
    left.List_Toggle_01.clear();
    left.List_Toggle_02.clear();
    left.List_Type_List_GO.clear();
    Dic_Type_Tab_Toggle.clear();
    auto* typeAt = left.Template_Toggle_01->GetComponent<host::RectTransform>();
    // The height starts from the template again on each rebuild; otherwise the new buttons would
    // continue below where the last build ended.
    Layout_Height = typeAt ? typeAt->AnchoredPosition().y : 0;
    SetShown(left.Template_Toggle_01, true);
    SetShown(left.Template_Toggle_02, true);
    std::weak_ptr<CommerceViewMediator*> self = self_;
    // TypeToggle and the code below use type - 1 as an index into the lists filled here, so the
    // map has to yield the types as 1, 2, 3 and so on without gaps.
    for (const auto& [type, tabs] : mCommerceViewProxy->Dic_Type_Tab_ID_PO) {
        host::GameObject& button = host::GameObject::Instantiate(*left.Template_Toggle_01, left.Grid_01);
        built_.emplace_back(&button);
        if (auto* at = button.GetComponent<host::RectTransform>()) {
            at->SetAnchoredPosition({typeAt ? typeAt->AnchoredPosition().x : 0, Layout_Height});
            // Each button sits its own height minus 2 below the one before. With a start of 0 and
            // a height of 60 the positions are 0, -58 and -116.
            Layout_Height = Layout_Height - at->SizeDelta().y + 2;
        }
        host::Toggle& toggle = button.GetOrAddComponent<host::Toggle>();
        toggle.group = left.ToggleGroup_01;
        const std::int32_t t = type;
        toggle.onValueChanged.RemoveAllListeners();
        toggle.onValueChanged.AddListener([self, t](bool on) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->TypeToggle(t, on);
        });
        left.List_Toggle_01.push_back(&toggle);
        left.List_Type_List_GO.emplace_back();
        for (const auto& [tab, rows] : tabs) {
            host::GameObject& tabButton =
                host::GameObject::Instantiate(*left.Template_Toggle_02, left.Grid_02);
            built_.emplace_back(&tabButton);
            host::GameObject* level = tabButton.FindChild("Toggle_level");
            host::Toggle* tabToggle = level ? level->GetComponent<host::Toggle>() : nullptr;
            // A tab without this toggle is still listed, but it gets no listener and no entry in
            // Dic_Type_Tab_Toggle.
            if (tabToggle) {
                tabToggle->group = left.ToggleGroup_02;
                const std::int32_t b = tab;
                tabToggle->onValueChanged.RemoveAllListeners();
                tabToggle->onValueChanged.AddListener([self, t, b](bool on) {
                    if (const auto alive = self.lock(); alive && *alive) (*alive)->TabToggle(t, b, on);
                });
                Dic_Type_Tab_Toggle[t][tab] = tabToggle;
            }
            left.List_Type_List_GO.back().push_back(&tabButton);
            left.List_Toggle_02.push_back(&tabButton);
            // The name is repeated on the rows, so the tab takes it from its first row; the
            // category below does the same with the first row of its first tab.
            if (host::Text* label = FirstText(tabButton); label && !rows.empty())
                label->text = rows.begin()->second.tabName;
        }
        if (host::Text* label = FirstText(button); label && !tabs.empty() && !tabs.begin()->second.empty())
            label->text = tabs.begin()->second.begin()->second.typeName;
    }
    SetShown(left.Template_Toggle_01, false);
    SetShown(left.Template_Toggle_02, false);
    // Everything is put off without notifying, so no listener runs during the build and the
    // SetIsOn calls below are real changes.
    for (const auto& [t, tabs] : Dic_Type_Tab_Toggle)
        for (const auto& [b, toggle] : tabs)
            if (toggle) toggle->SetIsOnWithoutNotify(false);
    for (host::Toggle* toggle : left.List_Toggle_01) toggle->SetIsOnWithoutNotify(false);
    // The tabs of all categories share Grid_02, so they are hidden here and TypeToggle shows those
    // of the opened category.
    for (std::size_t k = 0; k < left.List_Type_List_GO.size(); ++k)
        for (host::GameObject* tabButton : left.List_Type_List_GO[k]) SetShown(tabButton, false);
    // With no earlier choice the row with id 1 is the default, and its tab and type decide what
    // opens.
    if (!curCommerceShopPo) {
        if (const CommerceShopPo* first = StaticDataManager::Instance().GetStaticData<CommerceShopPo>(1)) {
            curCommerceShopPo = std::make_shared<const CommerceShopPo>(*first);
            curIndex_Tab = first->tab;
            curIndex_Tab_Type = first->type;
        }
    }
    // Type 2 gives index 1. Type 0 would wrap to a huge index, which the test for 0 and the size
    // check both keep out.
    const std::size_t expanded = static_cast<std::size_t>(curIndex_Tab_Type - 1);
    if (curIndex_Tab_Type != 0 && expanded < left.List_Toggle_01.size())
        left.List_Toggle_01[expanded]->SetIsOn(true);
    else
        RebuildItems();
    if (curCommerceShopPo) {
        const auto type = Dic_Type_Tab_Toggle.find(curCommerceShopPo->type);
        if (type != Dic_Type_Tab_Toggle.end()) {
            const auto tab = type->second.find(curCommerceShopPo->tab);
            if (tab != type->second.end() && tab->second) {
                // This fires TabToggle, which builds the cells. The tab comes after its category,
                // whose toggle has shown the tab buttons by then.
                tab->second->SetIsOn(true);
                curIndex_Tab = curCommerceShopPo->tab;
                curIndex_Tab_Type = curCommerceShopPo->type;
            }
        }
    }
}

// Opens or closes one category: its tabs are shown or hidden and its arrow is turned by half a
// circle. The item cells stay as they are until a tab is chosen.
void CommerceViewMediator::TypeToggle(std::int32_t type, bool on) {
    CommerceView* view = view_.Get();
    if (!view) return;
    Panel_Left_Buy_CommerceView& left = *view->Panel_Left_Buy;
    const std::size_t k = static_cast<std::size_t>(type - 1);
    if (k < left.List_Type_List_GO.size())
        for (host::GameObject* tabButton : left.List_Type_List_GO[k]) SetShown(tabButton, on);
    if (k < left.List_Toggle_01.size())
        if (host::GameObject* arrow =
                left.List_Toggle_01[k]->GetGameObject().FindChild("Background/Checkmark"))
            arrow->GetTransform().SetLocalEulerAngles({0, 0, on ? 180.0f : 0.0f});
    // On opening another category the tab toggles are silently put off, so a tap on any of its
    // tabs counts as a change and reaches TabToggle.
    if (on && type != curIndex_Tab_Type)
        for (auto& [t, tabs] : Dic_Type_Tab_Toggle)
            for (auto& [b, toggle] : tabs)
                if (toggle) toggle->SetIsOnWithoutNotify(false);
}

void CommerceViewMediator::TabToggle(std::int32_t type, std::int32_t tab, bool on) {
    // The toggle being switched off reports too; only the one switched on may rebuild the cells.
    if (!on) return;
    curIndex_Tab = tab;
    curIndex_Tab_Type = type;
    RebuildItems();
}

// Replaces the item cells with those of the current category and tab, then selects one. An unknown
// category or tab leaves the list empty and the right side untouched.
void CommerceViewMediator::RebuildItems() {
    CommerceView* view = view_.Get();
    if (!view || !mCommerceViewProxy) return;
    Panel_Left_Buy_CommerceView& left = *view->Panel_Left_Buy;
    for (const auto& cell : cells_)
        if (cell) {
            cell->SetActive(false);
            host::Engine::DestroyImmediate(*cell.Get());
        }
    cells_.clear();
    // The list keeps plain pointers into the destroyed cells, so it must not survive them.
    left.List_Toggle_Item.clear();
    Dic_ID_Toggle.clear();
    const std::int32_t type =
        curIndex_Tab_Type != 0 ? curIndex_Tab_Type : (curCommerceShopPo ? curCommerceShopPo->type : 0);
    const auto byType = mCommerceViewProxy->Dic_Type_Tab_ID_PO.find(type);
    SetShown(left.Template_Toggle_Item, true);
    std::weak_ptr<CommerceViewMediator*> self = self_;
    if (byType != mCommerceViewProxy->Dic_Type_Tab_ID_PO.end()) {
        const auto byTab = byType->second.find(curIndex_Tab);
        if (byTab != byType->second.end())
            for (const auto& [id, row] : byTab->second) {
                host::GameObject& cell =
                    host::GameObject::Instantiate(*left.Template_Toggle_Item, left.Grid_03);
                cells_.emplace_back(&cell);
                // The value -1 marks that nothing was chosen since the rebuild, so the automatic
                // choice at the end does not send ItemChoice's notification.
                m_id = -1;
                host::Toggle& toggle = cell.GetOrAddComponent<host::Toggle>();
                const std::int32_t r = id;
                toggle.onValueChanged.RemoveAllListeners();
                toggle.onValueChanged.AddListener([self, r](bool on) {
                    if (const auto alive = self.lock(); alive && *alive) (*alive)->ItemChoice(r, on);
                });
                toggle.group = left.ToggleGroup_03;
                left.List_Toggle_Item.push_back(&toggle);
                Dic_ID_Toggle[id] = &toggle;
                // OnGetBuy parses the row id out of this name to refresh the cell without
                // rebuilding it.
                cell.SetName(kCellPrefix + std::to_string(id));
                const CommerceData data = mCommerceViewProxy->GetDataByID(id);
                if (host::Text* name = ChildText(cell, "Text_Name")) name->text = ItemTitle(row.itemId);
                if (host::Text* num = ChildText(cell, "Text_Num"))
                    num->text = std::to_string(Clamp32(std::int64_t{row.limitNum} - data.m_iBuyNum));
                host::Text* price = ChildText(cell, "Text_Price");
                if (price) price->text = std::to_string(data.m_iPrice);
                if (host::GameObject* item = cell.FindChild("ItemCellView"))
                    RoleSeams::Instance().updateItemCellView(*item, row.itemId, std::nullopt);
                if (host::GameObject* costType = cell.FindChild("Image_CostType"))
                    if (auto* icon = costType->GetComponent<host::Image>()) {
                        icon->sprite = CurrencyIcon(row.resourceType);
                        if (auto* at = costType->GetComponent<host::RectTransform>())
                            at->SetAnchoredPosition({(price ? price->PreferredWidth() : 0) - 69 + 5, -15});
                    }
            }
    }
    // Puts the content back to its origin, so a new tab does not open at the scroll position of
    // the last one.
    if (auto* content = left.Grid_03->GetComponent<host::RectTransform>())
        content->SetAnchoredPosition({0, 0});
    SetShown(left.Template_Toggle_Item, false);
    if (Dic_ID_Toggle.empty()) return;
    // The chosen row is kept if this tab has it; otherwise the first entry takes over.
    if (!Dic_ID_Toggle.count(curIndex_ID)) curIndex_ID = Dic_ID_Toggle.begin()->first;
    // Putting the toggles off silently makes the SetIsOn below a real change, so ItemChoice runs
    // and fills the right side even for the row that was chosen before.
    for (host::Toggle* toggle : left.List_Toggle_Item) toggle->SetIsOnWithoutNotify(false);
    if (host::Toggle* chosen = Dic_ID_Toggle[curIndex_ID].Get()) {
        chosen->SetIsOnWithoutNotify(false);
        chosen->SetIsOn(true);
    }
}

void CommerceViewMediator::ItemChoice(std::int32_t rowId, bool on) {
    if (!on) return;
    // ShowBuyRow reads its row from curIndex_ID, so the index is stored first.
    curIndex_ID = rowId;
    ShowBuyRow();
    // Sent only on a move from one row to a different one, not for the first choice after a
    // rebuild or for the same row again.
    if (m_id != -1 && m_id != rowId) NotifyFacade(N::START_DO_NOVICE, std::int32_t{26});
    m_id = rowId;
}

// Draws what both sides share. The price comes from curCommerceData, so the caller must load the
// data of this row first.
void CommerceViewMediator::DrawRow(const CommerceShopPo& row) {
    CommerceView* view = view_.Get();
    if (!view) return;
    Panel_Right_CommerceView& right = *view->Panel_Right;
    const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(row.itemId);
    right.Text_Title->text = ItemTitle(row.itemId);
    right.Text_Des->text = item ? LineBreaks(item->descrip) : std::string();
    right.Text_Price_Pre->text = PricePercent(curCommerceData.m_iPrice, row.price);
    right.Image_CostType->sprite = CurrencyIcon(row.resourceType);
    // The size is taken from the sprite, so this has to follow the assignment above.
    right.Image_CostType->SetNativeSize();
}

// Makes the row at curIndex_ID the current purchase. isBuy, the row copy and the trade data are
// set before the drawing, because Row, LeftToBuy and CountUpdate read them.
void CommerceViewMediator::ShowBuyRow() {
    CommerceView* view = view_.Get();
    const CommerceShopPo* row = StaticDataManager::Instance().GetStaticData<CommerceShopPo>(curIndex_ID);
    if (!view || !row || !mCommerceViewProxy) return;
    Panel_Right_CommerceView& right = *view->Panel_Right;
    isBuy = true;
    SetShown(right.Panel_Null, false);
    SetShown(right.Panel_NotNull, true);
    curCommerceShopPo = std::make_shared<const CommerceShopPo>(*row);
    curCommerceData = mCommerceViewProxy->GetDataByID(row->id);
    // The count starts at 1, or at 0 once the quota is used up; OnMain takes that 0 as its sign to
    // refuse.
    mBuyNum = LeftToBuy() > 0 ? 1 : 0;
    DrawRow(*row);
    right.Text_Btn_Main->SetMarkup(host::Markup::Own(LocalizationText::GetText("COMMERCE_DES01")));
    right.Text_MoneyDes->SetMarkup(host::Markup::Own(LocalizationText::GetText("COMMERCE_DES02")));
    right.Text_Num_Limit->SetMarkup(host::Markup::Own(LocalizationText::GetText("COMMERCE_DES03")));
    CountUpdate();
}

void CommerceViewMediator::OnSellItem(const ItemVOPtr& item) {
    Proxy();
    // A cell's click reaches the page as its item: the model keeps the index, so that the choice
    // survives the list's rebuilding and scrolling.
    for (std::size_t i = 0; i < List_ItemVO.size() && mCommerceViewProxy; ++i)
        if (List_ItemVO[i] == item) mCommerceViewProxy->MSelectIndex = static_cast<std::int32_t>(i);
    ShowSellItem(item);
}

void CommerceViewMediator::ShowSellItem(const ItemVOPtr& item) {
    CommerceView* view = view_.Get();
    if (!view || !mCommerceViewProxy) return;
    Panel_Right_CommerceView& right = *view->Panel_Right;
    const CommerceShopPo* row = item ? CommerceViewProxy::GetPOByItemID(item->itemId) : nullptr;
    // With no item, or one the shop does not trade, the empty panel appears and the earlier sell
    // state is left alone.
    if (!item || !row) {
        SetShown(right.Panel_Null, true);
        SetShown(right.Panel_NotNull, false);
        return;
    }
    curItemVO = item;
    SetShown(right.Panel_Null, false);
    SetShown(right.Panel_NotNull, true);
    isBuy = false;
    curCommerceShopPo_Sell = std::make_shared<const CommerceShopPo>(*row);
    curCommerceData = mCommerceViewProxy->GetDataByID(row->id);
    // Selling starts with the whole stack, and CountUpdate trims it: 80 items with a maximum of 50
    // per trade and 30 left today become 30.
    mBuyNum = item->num;
    DrawRow(*row);
    right.Text_Btn_Main->SetMarkup(host::Markup::Own(LocalizationText::GetText("COMMERCE_DES04")));
    right.Text_MoneyDes->SetMarkup(host::Markup::Own(LocalizationText::GetText("COMMERCE_DES05")));
    right.Text_Num_Limit->text = TextFormat::FormatPositional(LocalizationText::GetText("COMMERCE_DES06"),
                                                              {std::to_string(LeftToSell())});
    CountUpdate();
}

// Cuts mBuyNum down to what one trade allows. It only lowers the count for ordinary limits and
// never raises it to 1, so a used-up quota gives 0.
void CommerceViewMediator::Limit(bool tip) {
    const CommerceShopPo* row = Row();
    if (!row) return;
    const std::int32_t before = mBuyNum;
    if (isBuy) {
        const std::int32_t left = LeftToBuy();
        // With 12 left and a maximum of 20, a count of 25 fails the test and becomes 12. The
        // message appears only when the caller asked for it.
        if (!(left >= mBuyNum && row->oneTimeMaxNum >= mBuyNum)) {
            if (tip) PopTips::ShowPopTips(LocalizationText::GetText("SHOPVIEW_DES04"));
            mBuyNum = std::min(row->oneTimeMaxNum, left);
        }
    } else {
        // The sell side cuts without a message, by the stack, the maximum per trade and the
        // remaining quota in turn.
        if (curItemVO) mBuyNum = std::min(mBuyNum, curItemVO->num);
        mBuyNum = std::min(mBuyNum, row->oneTimeMaxNum);
        mBuyNum = std::min(mBuyNum, LeftToSell());
    }
    // The typed number follows the cut, so the next key continues from the count on display. If 99
    // was cut to 12, deleting a digit gives 1.
    if (mBuyNum != before) mSmallKeyNum = mBuyNum;
}

void CommerceViewMediator::DrawCost() {
    CommerceView* view = view_.Get();
    const CommerceShopPo* row = Row();
    if (!view || !row) return;
    host::Text& cost = *view->Panel_Right->Text_Cost;
    if (isBuy) {
        // The product is formed in 64 bits: a price of 200000 times 20000 is 4000000000, more than
        // int32 can hold.
        const std::int64_t total = std::int64_t{curCommerceData.m_iPrice} * mBuyNum;
        const std::string text = std::to_string(total);
        cost.SetMarkup(host::Markup::Own(
            Balance(row->resourceType) < total ? Util_ZAD::SetStringColor(text, "ca0f31") : text));
    } else {
        // A sale shows 80 percent of the price, with the fraction dropped: 3 items at 33 make 99,
        // then 79.2, and 79 is shown.
        const float proceeds =
            static_cast<float>(curCommerceData.m_iPrice) * static_cast<float>(mBuyNum) * 0.8f;
        cost.text = std::to_string(static_cast<std::int64_t>(proceeds));
    }
}

// Trimming comes first because the cost and the field both show mBuyNum. With tip false neither
// the message nor the cost is drawn, only the trimmed number.
void CommerceViewMediator::CountUpdate(bool tip) {
    CommerceView* view = view_.Get();
    if (!view) return;
    Limit(tip);
    if (tip) DrawCost();
    view->Panel_Right->InputField_Num->SetText(std::to_string(mBuyNum));
}

void CommerceViewMediator::OnDecrease() {
    const CommerceShopPo* row = Row();
    if (!row) return;
    // With the buy quota used up the count is left alone.
    if (isBuy && row->limitNum == curCommerceData.m_iBuyNum) return;
    // The button stops at 1; a count of 0 comes only from other paths, such as a used-up quota.
    if (mBuyNum > 1) {
        --mBuyNum;
        CountUpdate();
    }
}

void CommerceViewMediator::OnPlus() {
    if (!Row()) return;
    // The guard avoids signed overflow. Going past a trade limit is allowed here, since
    // CountUpdate cuts the count back and, when buying, tells the player.
    if (mBuyNum < std::numeric_limits<std::int32_t>::max()) ++mBuyNum;
    CountUpdate();
}

void CommerceViewMediator::OnPlusMax() {
    const CommerceShopPo* row = Row();
    if (!row) return;
    // When buying, both limits are applied here, so CountUpdate finds nothing to cut and shows no
    // message. When selling, the whole stack is taken and Limit does the cutting.
    mBuyNum = isBuy ? std::min(LeftToBuy(), row->oneTimeMaxNum) : (curItemVO ? curItemVO->num : 0);
    CountUpdate();
}

void CommerceViewMediator::OnKeyboard(const host::Notification& notification) {
    Proxy();
    // Keys meant for another page carry a different type, or none, and are dropped.
    if (notification.Type().value_or("") != kKeyboardSource) return;
    if (const auto* key = notification.BodyAs<std::int32_t>()) OnKey(*key);
}

// Keys 0 to 9 append a digit, 10 removes the last one and 12 sets the count to 1; other keys
// change nothing. Typing 4 and then 5 gives 45, before the limits apply.
void CommerceViewMediator::OnKey(std::int32_t key) {
    if (!view_ || !Row()) return;
    if (key >= 0 && key <= 9) {
        // The quota and the per-trade maximum cut the count at once, so the typed number stays small
        // unless a table allows more than int32 can hold: it is kept at the int32 bound then.
        mSmallKeyNum = Clamp32(std::int64_t{mSmallKeyNum} * 10 + key);
        mBuyNum = mSmallKeyNum;
    } else if (key == 10) {
        // Removing the only digit empties the typed number but leaves a count of 1, and the next
        // digit starts afresh. With more digits the last one goes: 45 becomes 4.
        if (mSmallKeyNum < 10) {
            mSmallKeyNum = 0;
            mBuyNum = 1;
        } else {
            mSmallKeyNum /= 10;
            mBuyNum = mSmallKeyNum;
        }
    } else if (key == 12) {
        mBuyNum = 1;
    } else {
        return;
    }
    CountUpdate();
}

// Sends the trade request for the current row and count. Nothing is deducted here; the numbers
// change when OnGetBuy reads the proxy again.
void CommerceViewMediator::OnMain() {
    const CommerceShopPo* row = Row();
    if (!row) return;
    if (isBuy) {
        // Both conditions are needed: the quota is used up and the count has been cut to 0.
        if (row->limitNum == curCommerceData.m_iBuyNum && mBuyNum == 0)
            return PopTips::ShowPopTips("今日购买已达到上限，无法完成购买");
        const std::int64_t cost = std::int64_t{curCommerceData.m_iPrice} * mBuyNum;
        const std::int64_t balance = Balance(row->resourceType);
        const std::vector<std::int32_t> buy{row->id, mBuyNum};
        if (balance >= cost) {
            NotifyFacade(N::COMMERCETOTALVIEW_SEND_BUY, buy);
            return;
        }
        // The callback holds its own copy of the row id and count, so it can repeat this purchase
        // later even if the player has chosen something else by then.
        const std::function<void()> again = [buy] { NotifyFacade(N::COMMERCETOTALVIEW_SEND_BUY, buy); };
        // The receiver gets the missing amount and the callback: a cost of 500 against a balance
        // of 320 gives 180.
        const std::vector<std::any> body{Clamp32(cost - balance), again};
        // Two currencies have a page to open for the shortfall; for others the player only gets a
        // message.
        if (row->resourceType == kSilverIngot)
            NotifyFacade(N::OPEN_PE_GOLD, body);
        else if (row->resourceType == kCopper)
            NotifyFacade(N::OPEN_PE_SILVER, body);
        else
            PopTips::ShowPopTips("货币不足");
        return;
    }
    if (row->limitNum == curCommerceData.m_iSellNum && mBuyNum == 0)
        return PopTips::ShowPopTips("今日出售已达到上限，无法完成出售");
    NotifyFacade(N::COMMERCETOTALVIEW_SEND_SELL, std::vector<std::int32_t>{row->id, mBuyNum});
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{350});
}

// Refreshes the sellable items and the recycling list, then announces the selected index to the
// cells.
void CommerceViewMediator::BuildSellList() {
    CommerceView* view = view_.Get();
    if (!view || !mCommerceViewProxy) return;
    List_ItemVO = mCommerceViewProxy->GetList_ItemVO();
    host::LoopScrollRect& list = *view->Panel_Left_Sell->LoopScroll;
    // The hook is set only if the list has none, so later rebuilds keep the first one. The two
    // children are made before the component is added, so it finds them in place.
    if (!list.prepareCell && !list.makeCell)
        list.prepareCell = [](host::GameObject& cell) {
            screen_parts::Object(cell, "ItemCell");
            screen_parts::Object(cell, "Select");
            cell.GetOrAddComponent<LoopItem_CommerceView>();
        };
    // Cells beyond the end of List_ItemVO have no item behind them; they fill the page up to the
    // minimum.
    list.totalCount = std::max<std::int32_t>(static_cast<std::int32_t>(List_ItemVO.size()), kLeastSellCells);
    // Refilling from the first visible index keeps the scroll position across a rebuild.
    list.RefillCells(list.FirstIndex());
    // SelectSellIndex returns early without a current item, so the default has to be set before
    // the call.
    if (!curItemVO && !List_ItemVO.empty()) {
        curItemVO = List_ItemVO.front();
        mCommerceViewProxy->MSelectIndex = 0;
    }
    SelectSellIndex(mCommerceViewProxy->MSelectIndex);
}

void CommerceViewMediator::SelectSellIndex(std::int32_t index) {
    if (!mCommerceViewProxy) return;
    mCommerceViewProxy->MSelectIndex = index;
    if (!curItemVO) return;
    // The list can have become shorter since the index was stored. Index 5 in a list of 5 moves to
    // 4, and an empty list drops the choice without sending anything.
    if (index >= static_cast<std::int32_t>(List_ItemVO.size())) {
        if (List_ItemVO.empty()) {
            curItemVO = nullptr;
            return;
        }
        mCommerceViewProxy->MSelectIndex = static_cast<std::int32_t>(List_ItemVO.size()) - 1;
    }
    MessagerMgr::getInstance().sendMessage(std::any(this), LoopItem_CommerceView::kBusKey,
                                           std::vector<std::any>{mCommerceViewProxy->MSelectIndex});
}

// Brings the page up to date when COMMERCETOTALVIEW_GET_BUY arrives. The sell side is rebuilt as a
// whole, while the buy side keeps its cells and rewrites only their remaining numbers.
void CommerceViewMediator::OnGetBuy() {
    Proxy();
    CommerceView* view = view_.Get();
    if (!view || !mCommerceViewProxy) return;
    if (curIndex == 1) {
        // The toggles change silently because TabSwitch is called directly; a notifying change
        // would build the list twice.
        for (host::Toggle* toggle : view->List_Toggle) toggle->SetIsOnWithoutNotify(false);
        view->List_Toggle[1]->SetIsOnWithoutNotify(true);
        TabSwitch(1, true);
        return;
    }
    for (host::Toggle* toggle : view->Panel_Left_Buy->List_Toggle_Item) {
        if (!toggle) continue;
        host::GameObject& cell = toggle->GetGameObject();
        const std::string& name = cell.Name();
        const std::size_t at = name.rfind(kCellPrefix);
        if (at == std::string::npos) continue;
        // The prefix is measured in bytes, as substr needs, not in characters. What follows it is
        // the id, so a name ending in 17 refreshes row 17; a name that does not parse is skipped.
        const std::string digits = name.substr(at + std::char_traits<char>::length(kCellPrefix));
        std::int32_t id = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), id).ec != std::errc{}) continue;
        const CommerceShopPo* row = StaticDataManager::Instance().GetStaticData<CommerceShopPo>(id);
        if (host::Text* num = ChildText(cell, "Text_Num"); num && row)
            num->text = std::to_string(mCommerceViewProxy->GetLeftNumID(true, id));
    }
    // The data is loaded again before the count is trimmed, because LeftToBuy subtracts the bought
    // number stored in it.
    if (curCommerceShopPo && isBuy) curCommerceData = mCommerceViewProxy->GetDataByID(curCommerceShopPo->id);
    // Passing false trims the count to the new quota without a message the player did not cause.
    CountUpdate(false);
}

// Answers a query for a row's remaining number with a second notification. The body must hold
// exactly a bool and an int32, or it is logged and gets no answer.
void CommerceViewMediator::OnLeftNum(const std::vector<std::any>& body) {
    Proxy();
    const bool* buying = body.size() > 0 ? std::any_cast<bool>(&body[0]) : nullptr;
    const auto* id = body.size() > 1 ? std::any_cast<std::int32_t>(&body[1]) : nullptr;
    if (!buying || !id || !mCommerceViewProxy) {
        host::Log::Error("COMMERCETOTALVIEW_GET_LEFTNUMBYID: the body is not {buying, row}");
        return;
    }
    NotifyFacade(N::COMMERCETOTALVIEW_SEND_LEFTNUM, mCommerceViewProxy->GetLeftNumID(*buying, *id));
}
