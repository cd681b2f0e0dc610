/*
 * Runs the score shop window, from opening it on a shop to sending the purchase. An open request
 * goes through Show to Ready, which builds the tables and binds the controls; ShowTab then fills
 * the goods cells and SelectRow takes up a row. The cur fields hold that row, its balance,
 * remaining limit, quantity and cost, and the quantity handlers and OnBuy work from them. Shop
 * numbers in notifications and table tabs start at 1, while the index used in here starts at 0.
 * Purchase results and cumulative totals come back as notifications, which redraw the affected
 * row.
 */
#include "features/shops/score/ShopViewMediator.h"

#include <algorithm>
#include <any>
#include <functional>
#include <limits>
#include <utility>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/score/ShopView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/sound/SoundUtil.h"

using N = NotificationConstant;

namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The table's two-character "\n" as a line break.
std::string LineBreaks(const std::string& text) { return ReplaceAll(text, "\\n", "\n"); }

std::string Format(std::string text, const std::vector<std::string>& arguments) {
    return TextFormat::FormatPositional(text, arguments);
}

// Takes 64-bit results back to 32 bits by capping instead of wrapping, for differences and
// products that may leave the range.
std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Without the proxy the balance counts as 0, so priced rows look unaffordable.
std::int32_t Balance(std::int32_t currency) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(currency) : 0;
}

void Tip(const std::string& text) { PopTips::ShowPopTips(text); }

// An empty sprite stands in for a missing row or a row without an icon, so callers can assign the
// result unchecked.
host::Sprite CurrencyIcon(const NewItemPo* row) {
    return row ? row->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
}

// Null both when the child is missing and when it carries no text; callers skip the field then.
host::Text* ChildText(host::GameObject& cell, const char* name) {
    host::GameObject* child = cell.FindChild(name);
    return child ? child->GetComponent<host::Text>() : nullptr;
}

// A copy of a list's template placed as the list's n-th entry, one template height below the last,
// where the template has no layout group to place it.
void StackBelow(host::GameObject& copy, const host::GameObject& prototype, std::size_t n) {
    const auto* from = prototype.GetComponent<host::RectTransform>();
    auto* to = copy.GetComponent<host::RectTransform>();
    if (!from || !to) return;
    // A template without a height counts as 100 high. With a template at y -50 and 110 high, entry
    // 2 lands at -50 - 220 = -270.
    const float height = from->SizeDelta().y > 0 ? from->SizeDelta().y : 100.0f;
    to->SetAnchoredPosition(
        {from->AnchoredPosition().x, from->AnchoredPosition().y - height * static_cast<float>(n)});
}

host::Image* ChildImage(host::GameObject& cell, const char* name) {
    host::GameObject* child = cell.FindChild(name);
    return child ? child->GetComponent<host::Image>() : nullptr;
}

}  // namespace

ShopViewMediator::ShopViewMediator() : TableMediator(NAME), self_(std::make_shared<ShopViewMediator*>(this)) {
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<ShopView>(ShopView::kAssetName, {ShopView::kAssetName});
}

// Callbacks hold self_ weakly and test the pointer inside as well. Clearing it here stops even one
// that still shares ownership of the holder.
ShopViewMediator::~ShopViewMediator() { *self_ = nullptr; }

host::InterestTable<ShopViewMediator> ShopViewMediator::Interests() {
    using M = ShopViewMediator;
    return {
        {N::SHOPVIEW_OPEN, &M::OnOpen},
        {N::SHOPVIEW_QUICK_BUG, &M::OnQuickBuy},
        {N::SHOPVIEW_GET_SHOP_BUY, &M::OnShopBuy},
        {N::SHOPVIEW_GET_POINT_CUMULATE, &M::OnPointCumulate},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard},
        {N::ROLE_CHANGE_SCENE, &M::OnChangeScene},
    };
}

// The names follow the tab index from 0; an index outside the table gives an empty name.
std::string ShopViewMediator::TopicName(std::int32_t index) {
    static const char* const kTopics[] = {"帮贡商店",     "战功商店",   "侠义值商店",
                                          "势力贡献商店", "无常簿商店", "杂货铺"};
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(kTopics))) return {};
    return kTopics[index];
}

// Level 0 without a role fails each of the level gates below.
std::int32_t ShopViewMediator::Level() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

// Clan 0 without a role leaves only the rows open to every clan.
std::int32_t ShopViewMediator::Clan() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().clan : 0;
}

// The cumulative total, not the balance: 0 until OnPointCumulate has stored a figure for the
// currency.
std::int32_t ShopViewMediator::Total(std::int32_t currency) const {
    const auto found = Dic_CurrencyTotalValue.find(currency);
    return found == Dic_CurrencyTotalValue.end() ? 0 : found->second;
}

std::string ShopViewMediator::CurrencyName(std::int32_t currency) const {
    const auto found = Dic_NewItemPo.find(currency);
    // The cache holds only items and currencies of the rows kept for this clan, so other
    // currencies are read from the static table.
    if (found != Dic_NewItemPo.end()) return found->second.name;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(currency);
    return row ? row->name : std::string();
}

// Wraps the name in its quality colour. Unlike CurrencyName it reads the cache alone and gives an
// empty text for an unknown item.
std::string ShopViewMediator::ItemName(std::int32_t itemId) const {
    const auto found = Dic_NewItemPo.find(itemId);
    if (found == Dic_NewItemPo.end()) return {};
    return ColorUtil::GetColorStringByQuality(found->second.name, found->second.quality);
}

void ShopViewMediator::OnOpen(std::int32_t shop) {
    // A plain open drops the pin that an earlier quick buy may have left.
    isTopShop = false;
    Show(shop - 1);
}

void ShopViewMediator::OnQuickBuy(const host::Notification& notification) {
    const auto* body = notification.BodyAs<std::vector<std::int32_t>>();
    if (!body || body->size() < 3) {
        host::Log::Error("score shop: a quick buy without its shop, item and pin flag is ignored");
        return;
    }
    // The body is shop, item, pin flag. Both pin fields are set before Show because ShowTab reads
    // them while it orders the rows. {5, 1001, 1} opens index 4 with item 1001 moved to the front.
    shopStickId = (*body)[1];
    isTopShop = (*body)[2] == 1;
    Show((*body)[0] - 1);
    if (Dic_ItemID_Item.count(shopStickId)) {
        if (ShopView* view = View())
            for (const auto& cell : view->List_Right_Item)
                if (cell) cell->SetIsOnWithoutNotify(false);
    } else {
        host::Log::Info("字典中不存在这个物品");
    }
}

void ShopViewMediator::Show(std::int32_t index) {
    // The index travels in the callback, since the view is handed over only when Ready runs.
    OpenScreenFor<ShopView>(self_, ShopView::kPath, {CanvasLayerOption::Game, true, true, false},
                            [index](ShopViewMediator& m, ShopView& view) { m.Ready(view, index); });
}

void ShopViewMediator::Ready(ShopView& view, std::int32_t index) {
    // Set first, because the steps below reach the window through View().
    view_ = &view;
    view.DeclareWidgets();
    NotifyFacade(N::OPEN_NAVIGATION, std::string(ShopView::kAssetName));
    // Must come before the toggle listeners are bound, as it replaces the toggles in
    // List_Left_Item.
    if (m_BInit) BuildTables(view);
    std::weak_ptr<ShopViewMediator*> self = self_;
    // Makes a callback that holds the mediator weakly and does nothing once it is gone.
    const auto call = [self](void (ShopViewMediator::*action)()) {
        return std::function<void()>([self, action] {
            if (const auto m = self.lock(); m && *m) ((**m).*action)();
        });
    };
    using M = ShopViewMediator;
    BindClick(view.Btn_Decrease, self, &M::OnDecrease);
    BindClick(view.Btn_Plus, self, &M::OnPlus);
    BindClick(view.Btn_PlusMax, self, &M::OnPlusMax);
    BindClick(view.Btn_Buy, self, &M::OnBuy);
    BindClick(view.Btn_Close, self, &M::OnClose);
    BindClick(view.Btn_Sprite, self, &M::OnSprite);
    // Ready runs at each opening. Without removing the old listeners, a window that is used again
    // would run each action several times.
    view.Input_BuyNum->onSelect.RemoveAllListeners();
    view.Input_BuyNum->onSelect.AddListener(call(&M::OnInput));
    for (std::size_t i = 0; i < view.List_Left_Item.size(); ++i) {
        host::Toggle* toggle = view.List_Left_Item[i].Get();
        if (!toggle) continue;
        toggle->onValueChanged.RemoveAllListeners();
        const auto position = static_cast<std::int32_t>(i);
        toggle->onValueChanged.AddListener([self, position](bool on) {
            SoundUtil::PlayUIDefaultSound();
            // A toggle that goes off reports a change too; only the one switched on shows its tab.
            if (const auto m = self.lock(); m && *m && on) (*m)->ShowTab(position);
        });
    }
    // RefreshCondition works only while this is set; RefreshBuyState clears it when a row's
    // required total is not reached.
    isBuy = true;
    host::UserLines::Say("shops: the score shop opens on shop " + std::to_string(index + 1));
    // Cleared silently, so that switching on the wanted toggle below is a real change and its
    // listener calls ShowTab, even if that tab was on before.
    for (const auto& toggle : view.List_Left_Item)
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    // An index without a toggle goes to ShowTab directly, which hides the old cells and logs the
    // unknown tab.
    if (index >= 0 && index < static_cast<std::int32_t>(view.List_Left_Item.size()) &&
        view.List_Left_Item[index])
        view.List_Left_Item[index]->SetIsOn(true);
    else
        ShowTab(index);
    NotifyFacade(N::START_DO_NOVICE, kNoviceStep);
}

// Reads the shop table into the lookups and makes the tab toggles anew. Ready calls it on the
// first opening after OnClose has set m_BInit.
void ShopViewMediator::BuildTables(ShopView& view) {
    m_BInit = false;
    const auto& rows = StaticDataManager::Instance().GetStaticData<ScoreShopPo>();
    if (rows.empty()) host::Log::Info("没有找到积分商店本地数据，请策划检查scoreshop XML文件");
    Dic_ID_ScoreShop.clear();
    Dic_List_ScoreShop.clear();
    Dic_NewItemPo.clear();
    tabOrder_.clear();
    const std::int32_t clan = Clan();
    for (const ScoreShopPo& row : rows) {
        // The tab is entered before the clan filter, so a tab with no rows for this clan still
        // keeps its place, with an empty name. Dropping it would shift the index of the tabs after
        // it.
        if (!Dic_List_ScoreShop.count(row.tab)) {
            Dic_List_ScoreShop[row.tab];
            // A toggle's position becomes the index for ShowTab, which looks for tab index + 1.
            // The two agree as long as the tabs first appear in the table as 1, 2, 3 and so on.
            tabOrder_.push_back(row.tab);
        }
        // A careerId of 0 is open to every clan.
        if (row.careerId != 0 && row.careerId != clan) continue;
        Dic_List_ScoreShop[row.tab].push_back(row);
        // With a repeated row id the first row stays in this lookup, while the tab's list keeps
        // both.
        Dic_ID_ScoreShop.emplace(row.id, row);
        // Goods and currencies share one cache, since both are item rows with a name and an icon.
        for (const std::int32_t id : {row.itemId, row.resourceType})
            if (!Dic_NewItemPo.count(id))
                if (const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(id))
                    Dic_NewItemPo.emplace(id, *item);
    }
    for (const auto& made : view.List_Left_Item)
        if (made) host::Engine::Destroy(made->GetGameObject());
    view.List_Left_Item.clear();
    host::GameObject& prototype = view.Toggle_Left->GetGameObject();
    // The template is active only while it is copied, so that the copies come out active.
    prototype.SetActive(true);
    for (const std::int32_t tab : tabOrder_) {
        host::GameObject& made = host::GameObject::Instantiate(prototype, &view.Grid_Left->GetGameObject());
        made.SetName("Toggle_Shop_" + std::to_string(tab));
        // The list size is the number of tabs made so far, so this must run before the new toggle
        // is added.
        StackBelow(made, prototype, view.List_Left_Item.size());
        auto* toggle = made.GetComponent<host::Toggle>();
        const auto& kept = Dic_List_ScoreShop[tab];
        if (host::Text* name = ChildText(made, ShopView::kTabName))
            name->text = kept.empty() ? std::string() : kept.front().shopName;
        view.ToggleGroup_Left->Register(*toggle);
        view.List_Left_Item.emplace_back(toggle);
    }
    prototype.SetActive(false);
}

// Fills the goods cells for a tab, reusing those already made, and selects the first row.
void ShopViewMediator::ShowTab(std::int32_t index) {
    ShopView* view = View();
    if (!view) return;
    view->Scroll_Right->SetVerticalNormalizedPosition(1);
    CurIndex = index;
    // Hide them all first; FillCell shows the ones in use. After a tab with 12 rows, one with 8
    // leaves cells 8 to 11 hidden.
    for (const auto& cell : view->List_Right_Item)
        if (cell) cell->GetGameObject().SetActive(false);
    const auto tab = Dic_List_ScoreShop.find(index + 1);
    if (tab == Dic_List_ScoreShop.end()) {
        host::Log::Info("类型不对index：" + std::to_string(index));
        return;
    }
    std::vector<ScoreShopPo>& rows = tab->second;
    // Pinning applies to the fifth tab only. Rows with the pinned item move to the front and the
    // others keep their order: items 7, 8, 9 with 8 pinned become 8, 7, 9. The stored list itself
    // is reordered and stays so until the tables are rebuilt.
    if (index == 4 && isTopShop)
        std::stable_partition(rows.begin(), rows.end(),
                              [this](const ScoreShopPo& row) { return row.itemId == shopStickId; });
    // From here on the map covers the shown tab only, which is how OnShopBuy tells whether a
    // bought item has a cell on show.
    Dic_ItemID_Item.clear();
    std::weak_ptr<ShopViewMediator*> self = self_;
    host::GameObject& prototype = view->Item_Right->GetGameObject();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A slot may exist while its cell has been destroyed; the empty handle then leads to a new
        // cell.
        host::Toggle* cell = i < view->List_Right_Item.size() ? view->List_Right_Item[i].Get() : nullptr;
        if (cell) {
            // Otherwise the cell would also select the row it stood for in the previous tab.
            cell->onValueChanged.RemoveAllListeners();
        } else {
            prototype.SetActive(true);
            host::GameObject& made =
                host::GameObject::Instantiate(prototype, &view->GO_Right_Content->GetGameObject());
            prototype.SetActive(false);
            made.SetName("Item_Right_" + std::to_string(i));
            StackBelow(made, prototype, i);
            cell = made.GetComponent<host::Toggle>();
            view->ToggleGroup_Right->Register(*cell);
            // A dead slot is refilled in place, so cell i keeps standing for row i.
            if (i < view->List_Right_Item.size())
                view->List_Right_Item[i] = host::Handle<host::Toggle>(cell);
            else
                view->List_Right_Item.emplace_back(cell);
        }
        // The listener keeps the id, not the row, because the lists can be reordered or rebuilt
        // while the cell lives.
        const std::int32_t id = rows[i].id;
        cell->onValueChanged.AddListener([self, id](bool on) {
            if (const auto m = self.lock(); m && *m && on) (*m)->SelectRow(id);
        });
        FillCell(*cell, rows[i]);
        // If two rows sell the same item, the later cell is the one remembered.
        Dic_ItemID_Item[rows[i].itemId] = host::Handle<host::Toggle>(cell);
    }
    prototype.SetActive(false);
    // Silent again, so that switching on the first cell counts as a change and runs SelectRow.
    for (const auto& cell : view->List_Right_Item)
        if (cell) cell->SetIsOnWithoutNotify(false);
    if (rows.empty()) return;
    if (host::Toggle* first = view->List_Right_Item.front().Get()) first->SetIsOn(true);
    // The first row's currency speaks for the whole tab in the header icon and in the request for
    // the cumulative total.
    const std::int32_t currency = rows.front().resourceType;
    const auto icon = Dic_NewItemPo.find(currency);
    view->Image_CostType01->sprite = CurrencyIcon(icon == Dic_NewItemPo.end() ? nullptr : &icon->second);
    NotifyFacade(N::SHOPVIEW_CMD_POINT_CUMULATE, currency);
    // Adds a 0 only for a currency not seen yet; a known total is kept until a newer one arrives.
    Dic_CurrencyTotalValue.emplace(currency, 0);
}

// Draws a row into a cell and shows it. It runs for each row of a tab and again after a purchase,
// when the remaining count and the price colour may have changed.
void ShopViewMediator::FillCell(host::Toggle& cell, const ScoreShopPo& row) {
    host::GameObject& object = cell.GetGameObject();
    object.SetActive(true);
    const ShopViewProxy* proxy = ShopViewProxy::Current();
    // Without a proxy the iterator is only a placeholder; counted tests the proxy first, so it is
    // never compared or read.
    const auto bought =
        proxy ? proxy->Dic_BuyNum.find(row.id) : std::map<std::int32_t, std::int32_t>::const_iterator{};
    const bool counted = proxy && bought != proxy->Dic_BuyNum.end();
    if (host::Text* name = ChildText(object, ShopView::kCellName)) name->text = ItemName(row.itemId);
    // A row with no purchase on record shows its full limit: limit 10 with 3 bought shows 7.
    if (host::Text* num = ChildText(object, ShopView::kCellNum))
        num->text =
            std::to_string(counted ? Clamp32(std::int64_t{row.limitNum} - bought->second) : row.limitNum);
    host::Text* price = ChildText(object, ShopView::kCellPrice);
    if (price) {
        const std::string figure = std::to_string(row.price);
        // The price turns red when the balance does not cover a single piece.
        price->SetMarkup(host::Markup::Own(
            Balance(row.resourceType) < row.price ? "<color=#ca0f31>" + figure + "</color>" : figure));
    }
    if (host::GameObject* item = object.FindChild(ShopView::kCellItem))
        RoleSeams::Instance().updateItemCellView(*item, row.itemId, std::nullopt);
    if (host::Image* cost = ChildImage(object, ShopView::kCellCost)) {
        const auto icon = Dic_NewItemPo.find(row.resourceType);
        cost->sprite = CurrencyIcon(icon == Dic_NewItemPo.end() ? nullptr : &icon->second);
        auto* costRect = cost->GetGameObject().GetComponent<host::RectTransform>();
        auto* priceRect = price ? price->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
        // The icon follows the price's width, so the text must be set before this point. A price
        // at x 20 that is 41 wide puts the icon at 20 + 41 + 7 = 68; its height stays.
        if (costRect && priceRect) {
            const glm::vec2 at = priceRect->AnchoredPosition();
            costRect->SetAnchoredPosition(
                {at.x + price->PreferredWidth() + 7, costRect->AnchoredPosition().y});
        }
    }
}

// Makes a row the current one and refreshes the details from it. OnShopBuy calls it again for the
// same row to pick up the new balance and remaining count.
void ShopViewMediator::SelectRow(std::int32_t id) {
    ShopView* view = View();
    const auto found = Dic_ID_ScoreShop.find(id);
    if (!view || found == Dic_ID_ScoreShop.end()) return;
    const ScoreShopPo& row = found->second;
    // A copy, so the selection does not depend on the lookup, which BuildTables clears.
    curScoreShopPo = row;
    const auto item = Dic_NewItemPo.find(row.itemId);
    curItemPo = item == Dic_NewItemPo.end() ? std::nullopt : std::optional<NewItemPo>(item->second);
    view->Text_Title_Name->text = ItemName(row.itemId);
    view->Text_Des->text = curItemPo ? LineBreaks(curItemPo->descrip) : std::string();
    // The balance and the remaining limit must be set before RefreshBuyState, which derives the
    // starting quantity and the button from them. They are not read again until the next
    // selection.
    curOwnNum = Balance(row.resourceType);
    const ShopViewProxy* proxy = ShopViewProxy::Current();
    curLimitNum = Clamp32(std::int64_t{row.limitNum} - (proxy ? proxy->GetBuyNum(row.id) : 0));
    view->Text_OwenNum->text = std::to_string(curOwnNum);
    const auto icon = Dic_NewItemPo.find(row.resourceType);
    const host::Sprite sprite = CurrencyIcon(icon == Dic_NewItemPo.end() ? nullptr : &icon->second);
    // Clan contribution has a fixed title and no icon; other currencies have their name put into
    // the title in green.
    if (row.resourceType == kClanContribution) {
        view->Text_Title->SetMarkup(host::Markup::Own(LocalizationText::GetText("SHOPVIEW_DES02")));
        SetShown(view->Image_CostType01, false);
    } else {
        view->Text_Title->SetMarkup(
            host::Markup::Own(Format(LocalizationText::GetText("SHOPVIEW_DES03"),
                                     {"<color=#009a10>" + CurrencyName(row.resourceType) + "</color>"})));
        SetShown(view->Image_CostType01, true);
    }
    view->Image_CostType02->sprite = sprite;
    view->Image_CostType03->sprite = sprite;
    RefreshBuyState();
    host::UserLines::Say("shops: row " + std::to_string(id) + " selected: quantity " +
                         std::to_string(curBuyNum) + " costs " + std::to_string(curCostNum) + " of " +
                         std::to_string(curOwnNum) + " " + CurrencyName(row.resourceType) + ", " +
                         std::to_string(curLimitNum) + " left");
}

// Decides how the buy button looks and which quantity the row starts with. It runs on selection
// and again when the cumulative total of the row's currency arrives, so a quantity already chosen
// is reset then.
void ShopViewMediator::RefreshBuyState() {
    ShopView* view = View();
    if (!view || !curScoreShopPo) return;
    const ScoreShopPo& row = *curScoreShopPo;
    const std::int32_t level = Level();
    const bool clanRow = row.resourceType == kClanContribution;
    if (clanRow && level < 25) {
        view->Btn_Buy_Image->sprite = screen_parts::Sprite("common_ui", "img_big_btn_1");
    } else {
        view->Btn_Buy->interactable = true;
        Dic_CurrencyTotalValue.emplace(row.resourceType, 0);
        const std::int32_t total = Total(row.resourceType);
        // Below the required total the button gives way to a text with the needed and the reached
        // figure.
        if (total < row.needTotalValue) {
            SetShown(view->Btn_Buy, false);
            const std::string name = CurrencyName(row.resourceType);
            view->Text_BuyCondition->SetMarkup(host::Markup::Own(
                Format(LineBreaks(LocalizationText::GetText("SHOPVIEW_DES01")),
                       {name, std::to_string(row.needTotalValue), name, std::to_string(total)})));
            SetShown(view->Text_BuyCondition, true);
            isBuy = false;
        } else {
            SetShown(view->Btn_Buy, true);
            SetShown(view->Text_BuyCondition, false);
        }
        view->Btn_Buy_Image->sprite =
            screen_parts::Sprite("common_ui", total < row.price ? "img_big_btn_1" : "img_big_btn_0");
    }
    // Nothing is left once the purchases reach the limit: 5 - 5 = 0 is below 1.
    const bool none = std::int64_t{row.limitNum} -
                          (ShopViewProxy::Current() ? ShopViewProxy::Current()->GetBuyNum(row.id) : 0) <
                      1;
    // The quantity starts at 1, or at 0 if nothing is left, the required total is not reached, or
    // a contribution row meets a level below 50. The next line also sets 0 when the balance does
    // not cover one piece.
    curBuyNum = (none || (clanRow && level < 50) || Total(row.resourceType) < row.needTotalValue) ? 0 : 1;
    if (curOwnNum < row.price) curBuyNum = 0;
    // Writes the cost from the final quantity. RefreshCondition follows because it may replace the
    // button picture chosen above.
    WriteQuantity();
    RefreshCondition();
}

void ShopViewMediator::RefreshCondition() {
    ShopView* view = View();
    if (!view || !isBuy) return;
    // Only an exactly used up limit changes the picture here; otherwise the button is shown
    // without the condition text.
    if (curLimitNum != 0) {
        SetShown(view->Text_BuyCondition, false);
        SetShown(view->Btn_Buy, true);
    } else {
        view->Btn_Buy_Image->sprite = screen_parts::Sprite("common_ui", "img_big_btn_1");
    }
}

// Each change of curBuyNum ends here, which keeps the cost and both texts in step with it.
void ShopViewMediator::WriteQuantity() {
    const std::int64_t price = curScoreShopPo ? curScoreShopPo->price : 0;
    // The product is taken in 64 bits: 3 at 250 cost 750, while 100000 at 50000 would pass the
    // 32-bit range and is capped at 2147483647.
    curCostNum = Clamp32(std::int64_t{curBuyNum} * price);
    if (ShopView* view = View()) {
        view->Text_CostNum->text = std::to_string(curCostNum);
        view->Input_BuyNum->SetText(std::to_string(curBuyNum));
    }
}

void ShopViewMediator::OnDecrease() {
    // The button stops at 1, and a quantity of 0 stays 0.
    if (!curScoreShopPo || curBuyNum < 2) return;
    --curBuyNum;
    WriteQuantity();
}

void ShopViewMediator::OnPlus() {
    if (!curScoreShopPo) return;
    const ScoreShopPo& row = *curScoreShopPo;
    // The checks judge the quantity after the click, so a refused click changes nothing, and the
    // first one that fails picks the tip. With 250 owned at a price of 100, going from 2 to 3
    // needs 300 and is refused.
    const std::int64_t next = std::int64_t{curBuyNum} + 1;
    if (row.resourceType == kClanContribution && Level() < 35) {
        Tip("等级不足三十五");
    } else if (curOwnNum < row.price * next) {
        Tip(CurrencyName(row.resourceType) + "不足");
    } else if (Total(row.resourceType) < row.needTotalValue) {
        Tip("需累计充值" + CurrencyName(row.resourceType) + std::to_string(row.needTotalValue) + "可购买");
    } else if (next > row.oneTimeMaxNum || next > curLimitNum) {
        Tip(LocalizationText::GetText("SHOPVIEW_DES04"));
    } else {
        curBuyNum = static_cast<std::int32_t>(next);
        WriteQuantity();
        RefreshCondition();
    }
}

void ShopViewMediator::OnPlusMax() {
    if (!curScoreShopPo) return;
    const ScoreShopPo& row = *curScoreShopPo;
    if (Total(row.resourceType) < row.needTotalValue) {
        Tip(LocalizationText::GetText("SHOPVIEW_DES04"));
    } else if (curOwnNum < std::int64_t{row.price} * (std::int64_t{curBuyNum} + 1)) {
        // If one more piece cannot be paid for, the quantity stays as it is.
        Tip("当前已是最大值");
    } else {
        // The lower of the two limits, cut to what the balance pays for. Limits 99 and 20 give 20;
        // at a price of 30 that costs 600, so 250 owned buys 250 / 30 = 8. The test for a price of
        // 0 keeps the division from failing.
        std::int32_t most = std::min(row.oneTimeMaxNum, curLimitNum);
        if (std::int64_t{most} * row.price > curOwnNum) most = row.price == 0 ? 0 : curOwnNum / row.price;
        curBuyNum = most;
        WriteQuantity();
        RefreshCondition();
    }
}

void ShopViewMediator::OnInput() {
    if (!View()) return;
    // Typing starts a new number instead of adding digits to the quantity shown.
    mSmallKeyNum = 0;
    NotifyFacade(N::SMALL_KEYBOARD_VIEW_SHOW, &View()->Tran_SmallKey->GetGameObject(),
                 std::string(kKeyboardSource));
}

void ShopViewMediator::OnKeyboard(const host::Notification& notification) {
    // The notification type names who opened the keyboard; keys meant for another screen are
    // ignored.
    if (notification.Type().value_or("") != kKeyboardSource) return;
    if (const auto* key = notification.BodyAs<std::int32_t>()) OnKey(*key);
}

void ShopViewMediator::OnKey(std::int32_t key) {
    // Keys 0 to 9 are digits and 10 deletes the last one; other values are dropped.
    if (!curScoreShopPo || key < 0 || key > 10) return;
    if (key <= 9) {
        // A digit past nine places would overflow the number; it is not taken.
        if (std::int64_t{mSmallKeyNum} * 10 + key > kTypedMax) return;
        // Digits are appended on the right: 1 and then 2 give 12.
        mSmallKeyNum = mSmallKeyNum * 10 + key;
        curBuyNum = mSmallKeyNum;
    } else if (mSmallKeyNum < 10) {
        // Deleting the only digit puts the quantity at 1 but the typed number at 0, so the next
        // digit starts afresh.
        mSmallKeyNum = 0;
        curBuyNum = 1;
    } else {
        // Drops the last digit: 12 becomes 1.
        mSmallKeyNum /= 10;
        curBuyNum = mSmallKeyNum;
    }
    const ScoreShopPo& row = *curScoreShopPo;
    const std::int32_t total = Total(row.resourceType);
    if (total >= row.needTotalValue && total >= row.price) {
        const std::int32_t bound = std::min(row.oneTimeMaxNum, curLimitNum);
        // The typed number is capped along with the quantity, so a later delete works on what is
        // shown. With a bound of 20, typing 2 and 5 gives 20, and a delete then gives 2.
        if (curBuyNum >= bound) {
            curBuyNum = bound;
            mSmallKeyNum = bound;
        }
    } else {
        curBuyNum = 0;
        Tip(CurrencyName(row.resourceType) + "不足");
    }
    // The bound is negative when more was bought than the limit now allows.
    if (curBuyNum < 0) curBuyNum = 0;
    WriteQuantity();
    host::UserLines::Say("shops: typed quantity " + std::to_string(curBuyNum) + " costs " +
                         std::to_string(curCostNum));
}

// Runs the checks in order, each failure ending in its own tip, and sends the row id and the count
// if all pass.
void ShopViewMediator::OnBuy() {
    if (!curScoreShopPo) return;
    const ScoreShopPo& row = *curScoreShopPo;
    const std::int32_t id = row.id;
    const std::int32_t count = curBuyNum;
    host::Log::Info("score shop: buy row " + std::to_string(id) + " x " + std::to_string(count));
    // Read anew, while curOwnNum still holds the figure from the last selection, so the two
    // comparisons with the cost can differ.
    const std::int32_t balance = Balance(row.resourceType);
    const std::string lacking = CurrencyName(row.resourceType) + "不足";
    if (row.resourceType == kClanContribution && Level() < 35) return Tip("门派贡献商店35级开放");
    if (balance < std::int64_t{count} * row.price) return Tip(lacking);
    if (curLimitNum == 0) return Tip("购买次数已达上限");
    if (balance <= 0) return Tip(lacking);
    if (curOwnNum >= curCostNum) {
        host::UserLines::Say("shops: buying " + std::to_string(count) + " of row " + std::to_string(id));
        NotifyFacade(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY, std::vector<std::int32_t>{id, count});
        return;
    }
    // Keeps the id and the count by value, so a selection made while the prompt is open does not
    // change what is bought.
    const std::function<void()> again = [id, count] {
        host::UserLines::Say("shops: buying " + std::to_string(count) + " of row " + std::to_string(id) +
                             " after the exchange");
        NotifyFacade(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY, std::vector<std::int32_t>{id, count});
    };
    // The receiver gets the missing amount first and the purchase to run afterwards second: a cost
    // of 750 with 600 owned asks for 150.
    const std::vector<std::any> prompt{std::int32_t{curCostNum - curOwnNum}, again};
    if (row.resourceType == kSilverIngot || row.resourceType == kCopper)
        host::UserLines::Say("shops: row " + std::to_string(id) + " lacks " +
                             std::to_string(curCostNum - curOwnNum) + " " + CurrencyName(row.resourceType) +
                             ", the exchange is offered");
    // Only these two currencies have an exchange prompt; for others a tip is all.
    if (row.resourceType == kSilverIngot)
        NotifyFacade(N::OPEN_PE_GOLD, prompt);
    else if (row.resourceType == kCopper)
        NotifyFacade(N::OPEN_PE_SILVER, prompt);
    else
        Tip("货币不足");
}

void ShopViewMediator::OnShopBuy(const host::Notification& notification) {
    const auto* body = notification.BodyAs<std::vector<std::int32_t>>();
    if (!body || body->size() < 2) return;
    const std::int32_t id = (*body)[0];
    const auto row = Dic_ID_ScoreShop.find(id);
    ShopView* view = View();
    if (row == Dic_ID_ScoreShop.end() || !view) return;
    const auto cell = Dic_ItemID_Item.find(row->second.itemId);
    // The bought row can belong to a tab that is not on show, and then there is no cell to redraw.
    if (cell == Dic_ItemID_Item.end() || !cell->second) return;
    // Redraws the cell with the new remaining count, then selects the row so the details and the
    // quantity follow.
    FillCell(*cell->second, row->second);
    SelectRow(id);
}

void ShopViewMediator::OnPointCumulate(const host::Notification& notification) {
    const auto* body = notification.BodyAs<std::vector<std::int32_t>>();
    if (!View() || !body || body->size() < 2) return;
    Dic_CurrencyTotalValue[(*body)[0]] = (*body)[1];
    // The body is currency and total. ShowTab may have judged the row with a total of 0, so the
    // button is worked out again, but only if the selected row uses this currency.
    if (curScoreShopPo && curScoreShopPo->resourceType == (*body)[0]) RefreshBuyState();
}

void ShopViewMediator::OnSprite() {
    // The number is wrapped as an explicit int32 because std::any gives a value back only under
    // its exact type.
    NotifyFacade(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{1}, TopicName(CurIndex)});
}

void ShopViewMediator::OnChangeScene() {
    // A window that is already hidden is left alone, so no second close notification goes out.
    if (ShopView* view = View(); view && view->GetGameObject().ActiveInHierarchy()) OnClose();
}

void ShopViewMediator::OnClose() {
    if (!View()) return;
    UIManager::HideUI(ShopView::kAssetName, true, true);
    view_ = nullptr;
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(ShopView::kAssetName));
    // The next Ready rebuilds tables and tabs, which picks up a changed clan and undoes the pinned
    // order.
    m_BInit = true;
}
