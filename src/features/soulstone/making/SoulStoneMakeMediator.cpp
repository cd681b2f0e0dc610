/*
 * Runs the tab in which a soul stone is made from material stones. An opening notification brings
 * the screen; the first one builds the recipe rows and binds the buttons, and each valid one then
 * goes through OpenTab. ChooseRecipe reads the costs of a recipe into the members that the slots,
 * the pick list, the price and the final request all work from. The stones put in are kept in
 * TempSelectItemDic, which has to be emptied before another recipe is chosen, since ChooseRecipe
 * redraws the slots but leaves that list alone. The answer to a request comes back through OnMade,
 * which shows the new stone and chooses its recipe again.
 */
#include "features/soulstone/making/SoulStoneMakeMediator.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/SoulStoneViews.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/model/SoulStonePo.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
constexpr float kArrowSeconds = 0.5f;
// A float, so that the division in ScrollFor keeps its fraction.
constexpr float kRowsPerPage = 11;
constexpr std::int32_t kRowsAtTop = 3;

// Reads one number of a split text and never fails: with the parts "12" and "x", place 0 gives 12,
// while place 1 (no number) and place 2 (past the end) give 0.
std::int32_t IntAt(const std::vector<std::string>& parts, std::size_t at) {
    if (at >= parts.size()) return 0;
    return StringUtil::TryParseInt(parts[at]).value_or(0);
}

const NewItemPo* ItemRow(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
}

// Gives the tip a rectangle to stand at, adding the component if the object lacks it; a missing
// object gives null.
host::RectTransform* Anchor(host::GameObject* object) {
    return object ? &object->GetOrAddComponent<host::RectTransform>() : nullptr;
}

// The rows made so far under a list parent that carry the cell, in child order.
template <class Cell>
std::vector<Cell*> RowsUnder(host::GameObject* parent) {
    std::vector<Cell*> rows;
    if (!parent) return rows;
    // Hidden children are collected too, which lets a list reuse the rows it made on an earlier
    // opening.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (Cell* cell = parent->GetChild(i).GetComponent<Cell>()) rows.push_back(cell);
    return rows;
}

// A row made from a hidden template inside the screen, placed under the parent.
template <class Cell>
Cell* MakeRow(host::GameObject* templ, host::GameObject* parent) {
    if (!templ || !parent) return nullptr;
    host::GameObject& made = host::GameObject::Instantiate(*templ, parent);
    // The templates are kept hidden, so the copy is switched on explicitly.
    made.SetActive(true);
    Cell& cell = made.GetOrAddComponent<Cell>();
    return &cell;
}

void Bind(host::Button* button, std::function<void()> action) {
    if (!button) return;
    // Old listeners go first, so binding the same button again replaces its action instead of
    // running two per press.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// Splits on commas first and on bars second: "12|3,5|400" gives item 12, 3 pieces, currency 5 and
// price 400. With only "12|3" the second pair is empty, and currency and price are 0.
SoulStoneMakeMediator::Cost SoulStoneMakeMediator::ParseComposeCost(const std::string& text) {
    const std::vector<std::string> pairs = StringUtil::Split(text, ',');
    const auto pair = [&](std::size_t at) {
        return at < pairs.size() ? StringUtil::Split(pairs[at], '|') : std::vector<std::string>{};
    };
    const std::vector<std::string> material = pair(0);
    const std::vector<std::string> price = pair(1);
    return {IntAt(material, 0), IntAt(material, 1), IntAt(price, 0), IntAt(price, 1)};
}

// One pair, the item and then its count: "30|5" gives (30, 5).
std::pair<std::int32_t, std::int32_t> SoulStoneMakeMediator::ParseExtraCost(const std::string& text) {
    const std::vector<std::string> parts = StringUtil::Split(text, '|');
    return {IntAt(parts, 0), IntAt(parts, 1)};
}

// Position 1 is the top of the list and 0 the bottom. Cell 3 gives 1, cell 4 gives 1 - 1/11, about
// 0.91, and cell 14 gives 1 - 11/11 = 0.
float SoulStoneMakeMediator::ScrollFor(std::int32_t cell) {
    if (cell <= kRowsAtTop) return 1.0f;
    return 1.0f - static_cast<float>(cell - kRowsAtTop) / kRowsPerPage;
}

// The proxies are looked up only here. Without a current facade they stay null for the mediator's
// whole life, which is why the methods test them before use.
SoulStoneMakeMediator::SoulStoneMakeMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
        itemProxy = facade->RetrieveProxy<ItemProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    RegisterSoulStoneViews();
}

SoulStoneMakeMediator::~SoulStoneMakeMediator() { DataModelManager::UnregisterDataModel(this); }

// Each handler takes only what it needs: OnOpen the whole notification, because its body mixes
// types, OnMade the bag index, and OnBag nothing.
host::InterestTable<SoulStoneMakeMediator> SoulStoneMakeMediator::Interests() {
    using M = SoulStoneMakeMediator;
    return {
        {N::OPEN_SOULSTONE_MAKE, &M::OnOpen},
        {N::SOULSTONE_MAKE_SUC, &M::OnMade},
        {N::UPDATE_PARCEL_ITEM, &M::OnBag},
    };
}

// Drops the screen together with the row pointers that belong to it, so the next opening builds
// the list anew. colorStoneId and needItemCount keep their values until a recipe is chosen.
void SoulStoneMakeMediator::Reset() {
    TempSelectItemDic.clear();
    chooseItem = nullptr;
    soulStonePo = nullptr;
    costItem = nullptr;
    costItemId = 0;
    costItemNum = 0;
    costPriceItemId = 0;
    costPrice = 0;
    nowSelectSoulStoneAddCell = 0;
    soulStoneMakeView = nullptr;
    SoulStoneItemList1.clear();
    SoulStoneItemList2.clear();
}

void SoulStoneMakeMediator::OnOpen(const host::Notification& n) {
    const auto* body = n.BodyAs<std::vector<std::any>>();
    if (!body || body->empty()) {
        host::Log::Error("soulstone: " + n.Name() + " needs the making screen and a cell");
        return;
    }
    if (!View()) {
        SoulStoneMakeView* view = nullptr;
        // any_cast matches the exact stored type, so a screen passed as its base pointer needs the
        // second attempt and a dynamic_cast down to the making screen.
        if (const auto* made = std::any_cast<SoulStoneMakeView*>(&(*body)[0]))
            view = *made;
        else if (const auto* base = std::any_cast<BaseUIView*>(&(*body)[0]))
            view = dynamic_cast<SoulStoneMakeView*>(*base);
        if (!view) {
            host::Log::Error("soulstone: " + n.Name() + " carries no making screen");
            return;
        }
        soulStoneMakeView = view;
        view->DeclareWidgets();
        // Rows of an earlier screen must not stay in these lists, because BuildRecipeList only
        // appends to them.
        SoulStoneItemList1.clear();
        SoulStoneItemList2.clear();
        BuildRecipeList();
        BindHandlers();
    }
    // The cell is optional: with no second entry, or one that is not an int32, the tab opens on
    // the first recipe.
    std::optional<std::int32_t> cell;
    if (body->size() > 1)
        if (const auto* value = std::any_cast<std::int32_t>(&(*body)[1])) cell = *value;
    OpenTab(cell);
}

// Makes one row per recipe whose item exists, in table order within its group. The list keeps
// addresses of the static records, and the click handlers keep item pointers, so those records
// must outlive the screen.
void SoulStoneMakeMediator::BuildRecipeList() {
    SoulStoneMakeView* view = View();
    soulStonePoList.clear();
    for (const SoulStonePo& po : StaticDataManager::Instance().GetStaticData<SoulStonePo>())
        soulStonePoList.push_back(&po);
    SetShown(view->SoulStoneItemCell, false);
    SetShown(view->SoulStoneOperationItem, false);
    // The count runs on through both groups, which keeps each header directly above its own rows:
    // with three rows in group 1, its header is at 0, the rows at 1 to 3 and the second header at
    // 4.
    std::size_t position = 0;
    const auto group = [&](std::int32_t rank, host::Button* header, host::Text* caption,
                           std::vector<SoulStoneItemCell*>& rows) {
        header->GetGameObject().SetSiblingIndex(position++);
        bool captioned = false;
        for (const SoulStonePo* po : soulStonePoList) {
            if (po->makeType != rank) continue;
            // The first recipe of the group gives the caption, even if that recipe is then skipped
            // for want of an item.
            if (!captioned) {
                caption->text = po->makeTypeName;
                captioned = true;
            }
            const NewItemPo* item = ItemRow(po->id);
            if (!item) {
                host::Log::Error("soulstone: recipe " + std::to_string(po->id) + " makes no item");
                continue;
            }
            SoulStoneItemCell* row =
                MakeRow<SoulStoneItemCell>(view->SoulStoneItemCell, view->LeftSuitParent);
            if (!row) continue;
            row->UpdateSoulStoneCell(*item);
            row->onClickAction = [this, item](const SoulStoneItem::Shown&) { RecipeRowOnClick(*item); };
            row->GetGameObject().SetSiblingIndex(position++);
            // Rows start folded because ChooseGroup opens a group by flipping the state of its
            // rows.
            row->GetGameObject().SetActive(false);
            rows.push_back(row);
        }
    };
    group(1, view->RankBtn1, view->RankText1, SoulStoneItemList1);
    group(2, view->RankBtn2, view->RankText2, SoulStoneItemList2);
}

// Runs once for each screen taken over. Most actions fetch View() again when pressed instead of
// keeping this local pointer, so they find no screen once it is gone.
void SoulStoneMakeMediator::BindHandlers() {
    SoulStoneMakeView* view = View();
    // A screen without its layout has a bare scroll view: it scrolls the recipe list all the same.
    if (view->LeftScrollView && !view->LeftScrollView->content && view->LeftSuitParent)
        view->LeftScrollView->content = &view->LeftSuitParent->GetOrAddComponent<host::RectTransform>();
    Bind(view->RankBtn1, [this] { RankBtnOnClick(1); });
    Bind(view->RankBtn2, [this] { RankBtnOnClick(2); });
    Bind(view->AddSoulStoneBtn1, [this] { OpenPickList(1); });
    Bind(view->AddSoulStoneBtn2, [this] { OpenPickList(2); });
    Bind(view->AddSoulStoneBtn3, [this] { OpenPickList(3); });
    for (std::int32_t slot = 1; slot <= kSlots; ++slot)
        if (SoulStoneItem* item = SlotItem(slot))
            item->onClickAction = [this, slot](const SoulStoneItem::Shown&) {
                // A filled slot shows its stone's tip before its pick list opens again.
                if (const ItemVOPtr* stone = SlotStone(slot); stone && *stone)
                    if (SoulStoneMakeView* v = View()) PropTip::Show(**stone, Anchor(v->TipsRect));
                OpenPickList(slot);
            };
    if (SoulStoneItem* result =
            view->ResultBtn ? &view->ResultBtn->GetOrAddComponent<SoulStoneItem>() : nullptr)
        result->onClickAction = [this](const SoulStoneItem::Shown& shown) {
            // What a cell shows can be of several types; the tip opens only if it is an actual
            // stone from the bag.
            if (const auto* stone = std::get_if<ItemVOPtr>(&shown); stone && *stone)
                if (SoulStoneMakeView* v = View()) PropTip::Show(**stone, Anchor(v->TipsRect));
        };
    Bind(view->PutInBtn, [this] { PutInBtnOnClick(); });
    Bind(view->MakeBtn, [this] { MakeBtnOnClick(); });
    Bind(view->PreviewBtn, [this] { PreviewBtnOnClick(); });
    Bind(view->ClosePreviewBtn, [this] { SetShown(View() ? View()->Preview : nullptr, false); });
    Bind(view->ClosePreviewBtn2, [this] { SetShown(View() ? View()->Preview : nullptr, false); });
    Bind(view->CloseSoulStoneAddBtn,
         [this] { SetShown(View() ? View()->SoulStoneAddView : nullptr, false); });
    Bind(view->CloseSoulStoneAddBtn2,
         [this] { SetShown(View() ? View()->SoulStoneAddView : nullptr, false); });
    Bind(view->StallBtn, [this] { StallBtnOnClick(); });
    // colorStoneId is read at the press, so the button follows whichever recipe is chosen by then.
    Bind(view->AddColorStoneBtn, [this] {
        SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{colorStoneId, 1});
    });
    if (view->ColorStoneBtn) {
        ItemCellView& cell = view->ColorStoneBtn->GetOrAddComponent<ItemCellView>();
        cell.SetOnClickAction([this](const ItemCellView::ClickTarget&) {
            const NewItemPo* row = ItemRow(colorStoneId);
            if (row && View()) PropTip::Show(*row, Anchor(View()->TipsRect2));
        });
    }
    if (view->toggle) {
        // This listener carries the toggle's state into IsUseColorStone, also when SetToggle
        // changes the toggle from code.
        view->toggle->onValueChanged.RemoveAllListeners();
        view->toggle->onValueChanged.AddListener([this](bool on) { IsUseColorStone = on ? 1 : 0; });
    }
}

void SoulStoneMakeMediator::OpenTab(std::optional<std::int32_t> cell) {
    SoulStoneMakeView* view = View();
    if (!view) return;
    TempSelectItemDic.clear();
    SetShown(view->Preview, false);
    SetShown(view->SoulStoneAddView, false);
    SetShown(view->ResultBtn, false);
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) SetShown(AddButton(slot), true);
    // The colour-stone choice of the recipe shown before, until a recipe is chosen again.
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(colorStoneId) : 0;
    IsUseColorStone = held >= needItemCount ? 1 : 0;
    SetToggle(held > 0);
    // All rows are hidden before ChooseGroup flips group 1. If they were still open from the last
    // visit, the flip would fold the group instead of opening it.
    for (SoulStoneItemCell* row : SoulStoneItemList1) row->GetGameObject().SetActive(false);
    for (SoulStoneItemCell* row : SoulStoneItemList2) row->GetGameObject().SetActive(false);
    if (!cell) {
        ChooseGroup(1, true);
        return;
    }
    // No default choice here, so the first recipe is not chosen just before the one asked for.
    ChooseGroup(1, false);
    // Cells count from 1 within group 1: cell 2 is the row at index 1. Recipes skipped for want of
    // an item have no row and so take no number.
    const std::int32_t at = *cell;
    if (at < 1 || static_cast<std::size_t>(at) > SoulStoneItemList1.size()) {
        // No recipe of that place: the group opens with nothing chosen.
        host::Log::Error("soulstone: the making tab has no recipe for cell " + std::to_string(at));
    } else if (const NewItemPo* item = SoulStoneItemList1[static_cast<std::size_t>(at - 1)]->itemPo) {
        ChooseRecipe(*item);
    }
    // Has to come after ChooseGroup, which scrolls the list back to the top.
    if (view->LeftScrollView) view->LeftScrollView->SetVerticalNormalizedPosition(ScrollFor(at));
}

// Works as an accordion: the rows of the given group flip, those of the other are hidden. Pressing
// the header of an open group therefore folds it, and with defaultChoice its first recipe is
// chosen all the same.
void SoulStoneMakeMediator::ChooseGroup(std::int32_t rank, bool defaultChoice) {
    SoulStoneMakeView* view = View();
    if (!view) return;
    const auto fold = [rank](std::vector<SoulStoneItemCell*>& rows, std::int32_t group) {
        for (SoulStoneItemCell* row : rows) {
            host::GameObject& object = row->GetGameObject();
            object.SetActive(group == rank ? !object.ActiveSelf() : false);
        }
    };
    fold(SoulStoneItemList1, 1);
    fold(SoulStoneItemList2, 2);
    const auto turn = [rank](host::GameObject* arrow, std::int32_t group,
                             const std::vector<SoulStoneItemCell*>& rows) {
        if (!arrow) return;
        // The rows of a group are shown and hidden together, so the first one tells the state of
        // the whole group. An empty group counts as folded.
        const bool open = group == rank && !rows.empty() && rows.front()->GetGameObject().ActiveSelf();
        host::TweenManager::Instance().Start(
            host::Tweens::Rotate(arrow->GetTransform(), {0, 0, open ? 180.0f : 0.0f}, kArrowSeconds));
    };
    turn(view->RankArrow1, 1, SoulStoneItemList1);
    turn(view->RankArrow2, 2, SoulStoneItemList2);
    if (defaultChoice) {
        const std::vector<SoulStoneItemCell*>& rows = rank == 1 ? SoulStoneItemList1 : SoulStoneItemList2;
        if (!rows.empty() && rows.front()->itemPo) ChooseRecipe(*rows.front()->itemPo);
    }
    if (view->LeftScrollView) view->LeftScrollView->SetVerticalNormalizedPosition(1.0f);
}

void SoulStoneMakeMediator::RankBtnOnClick(std::int32_t rank) {
    EmptySelection();
    SetShown(View() ? View()->ResultBtn : nullptr, false);
    ChooseGroup(rank, true);
}

void SoulStoneMakeMediator::RecipeRowOnClick(const NewItemPo& item) {
    EmptySelection();
    SetShown(View() ? View()->ResultBtn : nullptr, false);
    ChooseRecipe(item);
}

// Loads the recipe that makes this item, then redraws what depends on it. The costs and costItem
// must be set before ResetSlots, which draws costItem, and before the refresh, which reads the
// colour stone and the price. An item without a recipe is logged and leaves ids, counts and price
// at 0.
void SoulStoneMakeMediator::ChooseRecipe(const NewItemPo& item) {
    chooseItem = &item;
    soulStonePo = StaticDataManager::Instance().GetStaticData<SoulStonePo>(item.id);
    if (!soulStonePo) host::Log::Error("soulstone: no recipe makes item " + std::to_string(item.id));
    const Cost cost = ParseComposeCost(soulStonePo ? soulStonePo->soulStoneComposeCost : "");
    costItemId = cost.itemId;
    costItemNum = cost.itemNum;
    costPriceItemId = cost.priceId;
    costPrice = cost.price;
    std::tie(colorStoneId, needItemCount) =
        ParseExtraCost(soulStonePo ? soulStonePo->superComposeExtraCost : "");
    costItem = ItemRow(costItemId);
    ResetSlots();
    MarkRecipes();
    RefreshColorStoneAndPrice();
}

// Resets only the look: each slot shows the material the recipe asks for, with its add button back
// on top. The stones chosen so far are dropped by EmptySelection, not here.
void SoulStoneMakeMediator::ResetSlots() {
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
        SetShown(AddButton(slot), true);
        if (SoulStoneItem* item = SlotItem(slot); item) item->UpdateSoulStonePO(costItem);
        if (host::Text* name = SlotName(slot)) name->text = costItem ? costItem->name : "";
    }
}

// Goes through both groups, so the mark also leaves a row of the group that is now folded.
void SoulStoneMakeMediator::MarkRecipes() {
    const std::int32_t chosen = chooseItem ? chooseItem->id : 0;
    for (auto* rows : {&SoulStoneItemList1, &SoulStoneItemList2})
        for (SoulStoneItemCell* row : *rows) row->UpdateSelect(row->itemPo && row->itemPo->id == chosen);
}

void SoulStoneMakeMediator::SetToggle(bool on) {
    SoulStoneMakeView* view = View();
    // The toggle's listener gives the flag its new state; setting the state it has changes nothing.
    if (view && view->toggle) view->toggle->SetIsOn(on);
}

void SoulStoneMakeMediator::RefreshColorStoneAndPrice() {
    SoulStoneMakeView* view = View();
    if (!view) return;
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(colorStoneId) : 0;
    if (view->ColorStoneBtn)
        view->ColorStoneBtn->GetOrAddComponent<ItemCellView>().UpdateItemCellView2(colorStoneId, held, false);
    // The add button shows only while the bag has no such item at all, not whenever the count is
    // short of the need.
    SetShown(view->AddColorStoneBtn, !(itemProxy && itemProxy->GetItemById(colorStoneId)));
    curItemCount = held;
    // Only the held count turns red when it is short: 2 of 5 gives a red "2" and a dark "/5",
    // while 5 of 5 is dark throughout.
    if (view->ColorStoneNum)
        view->ColorStoneNum->SetMarkup(host::Markup::Own(
            held < needItemCount ? "<color=#ca0f31ff>" + std::to_string(held) + "</color><color=#17334BFF>/" +
                                       std::to_string(needItemCount) + "</color>"
                                 : "<color=#17334BFF>" + std::to_string(held) + "/" +
                                       std::to_string(needItemCount) + "</color>"));
    if (view->Price) view->Price->text = std::to_string(costPrice);
    if (IsUseColorStone == 1 && held < needItemCount) IsUseColorStone = 0;
    SetToggle(held > 0);
}

void SoulStoneMakeMediator::OnBag() {
    if (View()) RefreshColorStoneAndPrice();
}

// The pointer leads into TempSelectItemDic, so it must not be kept across a change to the
// selection. Null means the slot is empty.
const ItemVOPtr* SoulStoneMakeMediator::SlotStone(std::int32_t slot) const {
    for (const auto& [at, stone] : TempSelectItemDic)
        if (at == slot) return &stone;
    return nullptr;
}

// Compares bag indexes and not item ids, because the stones that fit a recipe all share one item
// id.
bool SoulStoneMakeMediator::InSelection(std::int32_t itemIndex) const {
    return std::any_of(TempSelectItemDic.begin(), TempSelectItemDic.end(), [itemIndex](const auto& entry) {
        return entry.second && entry.second->index == itemIndex;
    });
}

void SoulStoneMakeMediator::EmptySelection() { TempSelectItemDic.clear(); }

std::vector<SoulStoneOperationItem*> SoulStoneMakeMediator::PickRows() const {
    SoulStoneMakeView* view = View();
    return RowsUnder<SoulStoneOperationItem>(view ? view->SoulStoneListParent : nullptr);
}

// Collects the bag's stones of the recipe's material, strongest first, and shows them in reused
// rows. The slot is remembered, because the pick arrives later through PickStone. With no fitting
// stone the list stays closed and the ways to get the item are offered.
void SoulStoneMakeMediator::OpenPickList(std::int32_t slot) {
    SoulStoneMakeView* view = View();
    if (!view || !itemProxy) return;
    nowSelectSoulStoneAddCell = slot;
    SoulStoneVoList.clear();
    for (const ItemVOPtr& item : itemProxy->GetParcelItemList())
        if (item && item->itemId == costItemId) SoulStoneVoList.push_back(item);
    if (soulStoneProxy) {
        // The power is worked out once per stone before sorting, and the stable sort keeps bag
        // order among equals: powers 5, 9, 5 become 9, then the two 5s as they stood.
        std::vector<std::pair<std::int32_t, ItemVOPtr>> ranked;
        for (const ItemVOPtr& stone : SoulStoneVoList)
            ranked.emplace_back(soulStoneProxy->GetSoulStonePower(stone.get(), false), stone);
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        SoulStoneVoList.clear();
        for (auto& [power, stone] : ranked) SoulStoneVoList.push_back(std::move(stone));
    }
    if (SoulStoneVoList.empty()) {
        SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{costItemId, 1});
        return;
    }
    SetShown(view->SoulStoneAddView, true);
    std::vector<SoulStoneOperationItem*> rows = PickRows();
    // Rows are hidden first and then reused: with five rows from before and three stones now, the
    // last two stay hidden. With two rows and five stones, three more are made.
    for (SoulStoneOperationItem* row : rows) row->GetGameObject().SetActive(false);
    while (rows.size() < SoulStoneVoList.size()) {
        SoulStoneOperationItem* row =
            MakeRow<SoulStoneOperationItem>(view->SoulStoneOperationItem, view->SoulStoneListParent);
        if (!row) return;
        // The callback reads the row's stone at the press, so a reused row needs no new binding.
        row->OperationCallBack([this](SoulStoneOperationItem& picked) { PickStone(picked.Itemvo); });
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < SoulStoneVoList.size(); ++i) {
        const ItemVOPtr& stone = SoulStoneVoList[i];
        // State 4 marks a stone that is already in a slot, 3 one that is not.
        rows[i]->UpdateSoulStoneOperationItem(stone, Anchor(view->TipsRect),
                                              InSelection(stone->index) ? 4 : 3, slot);
        rows[i]->GetGameObject().SetActive(true);
    }
}

// The stone must not be null. Refilling a slot keeps its place in the order: filling slot 2, then
// 1, then 2 again leaves the entries as 2, 1.
void SoulStoneMakeMediator::PutIntoSlot(std::int32_t slot, const ItemVOPtr& stone) {
    bool replaced = false;
    for (auto& [at, held] : TempSelectItemDic)
        if (at == slot) {
            held = stone;
            replaced = true;
        }
    if (!replaced) TempSelectItemDic.emplace_back(slot, stone);
    SetShown(AddButton(slot), false);
    if (SoulStoneItem* item = SlotItem(slot)) {
        item->UpdateSoulStoneVO(stone, ItemRow(stone->itemId));
    }
}

void SoulStoneMakeMediator::PickStone(const ItemVOPtr& stone) {
    // Slot 0 means that no pick list has been opened since the last reset.
    if (!stone || nowSelectSoulStoneAddCell < 1 || nowSelectSoulStoneAddCell > kSlots) return;
    PutIntoSlot(nowSelectSoulStoneAddCell, stone);
    // Every visible row is marked anew, so a stone just replaced loses its mark as the new one
    // gains it.
    for (SoulStoneOperationItem* row : PickRows())
        if (row->GetGameObject().ActiveSelf() && row->Itemvo)
            row->UpdateSelect(InSelection(row->Itemvo->index) ? 4 : 3);
}

// Fills the empty slots in ascending order and leaves filled ones alone. The stones are taken in
// bag order, not by power as in the pick list.
void SoulStoneMakeMediator::PutInBtnOnClick() {
    if (!itemProxy) return;
    std::vector<ItemVOPtr> candidates;
    for (const ItemVOPtr& item : itemProxy->GetParcelItemList())
        if (item && item->itemId == costItemId) candidates.push_back(item);
    const auto n = static_cast<std::int32_t>(candidates.size());
    const auto m = static_cast<std::int32_t>(TempSelectItemDic.size());
    if (m >= kSlots) {
        PopTips::ShowPopTips(LocalizationText::GetText("材料已装满！"));
        return;
    }
    if (n - m <= 0) {
        PopTips::ShowPopTips(LocalizationText::GetText("材料不足！"));
        return;
    }
    // Stones not yet used: with 4 in the bag and 1 chosen, 3 are left and both empty slots fill;
    // with 2 in the bag and 1 chosen, only one slot does.
    std::int32_t left = n - m;
    for (std::int32_t slot = 1; slot <= kSlots && left > 0; ++slot) {
        if (SlotStone(slot)) continue;
        const auto free = std::find_if(candidates.begin(), candidates.end(),
                                       [this](const ItemVOPtr& stone) { return !InSelection(stone->index); });
        if (free == candidates.end()) break;
        PutIntoSlot(slot, *free);
        --left;
    }
}

// Checks the stones, then the colour stones, then the currency; the first shortage ends the press
// with its own tip or opens the exchange.
void SoulStoneMakeMediator::MakeBtnOnClick() {
    if (static_cast<std::int32_t>(TempSelectItemDic.size()) != costItemNum) {
        PopTips::ShowPopTips("材料不足");
        return;
    }
    // The toggle can be on with fewer colour stones than the recipe needs, so the bag is counted
    // again here.
    if (IsUseColorStone == 1 &&
        (!itemProxy || itemProxy->GetParcelItemNumByID(colorStoneId) < needItemCount)) {
        PopTips::ShowPopTips("五彩石不足");
        return;
    }
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without the proxy the balance counts as 0, so the whole price is then asked for. With a
    // balance of 30 and a price of 100, the exchange is asked for 70.
    const std::int32_t balance = points ? points->getPoint(costPriceItemId) : 0;
    if (balance >= costPrice) {
        SendMake();
        return;
    }
    // Whatever the currency, the shortfall goes to the silver exchange, which calls back once it
    // succeeded; the request then goes out with what is chosen at that moment.
    SendNotification(N::OPEN_PE_SILVER, std::vector<std::any>{costPrice - balance,
                                                              std::function<void()>([this] { SendMake(); })});
}

// Reached directly from the button or later from the exchange, so it tests what it needs itself.
// The stones are sent as bag indexes, in the order of the selection.
void SoulStoneMakeMediator::SendMake() {
    if (!soulStoneProxy || !chooseItem) return;
    std::vector<std::int32_t> indexes;
    for (const auto& [slot, stone] : TempSelectItemDic)
        if (stone) indexes.push_back(stone->index);
    host::UserLines::Say("soulstone: making " + chooseItem->name + " (" + std::to_string(chooseItem->id) +
                         ") from " + std::to_string(indexes.size()) + " stones" +
                         (IsUseColorStone == 1 ? " with colour stones" : ""));
    soulStoneProxy->SendMakeSoulStone(chooseItem->id, indexes, IsUseColorStone == 1);
}

void SoulStoneMakeMediator::OnMade(std::int32_t bagIndex) {
    // An answer that arrives after the screen is gone is dropped.
    if (View()) ShowResult(bagIndex);
}

void SoulStoneMakeMediator::ShowResult(std::int32_t bagIndex) {
    SoulStoneMakeView* view = View();
    if (!view) return;
    // The chosen stones went into the making, so the selection is emptied before ChooseRecipe
    // redraws the slots.
    EmptySelection();
    const ItemVOPtr stone = itemProxy ? itemProxy->GetItemByIndex(bagIndex) : nullptr;
    const NewItemPo* row = stone ? ItemRow(stone->itemId) : nullptr;
    if (!stone || !row) {
        // The item message that brings the stone may come later; the result shows nothing then.
        host::Log::Warning("soulstone: the made stone at bag index " + std::to_string(bagIndex) +
                           " is not in the bag yet");
        SetShown(view->ResultBtn, false);
        return;
    }
    if (view->ResultBtn) {
        view->ResultBtn->SetActive(true);
        view->ResultBtn->GetOrAddComponent<SoulStoneItem>().UpdateSoulStoneVO(stone, row);
    }
    host::UserLines::Say("soulstone: made " + row->name + " at bag index " + std::to_string(bagIndex));
    // Choosing the made item's recipe again empties the slots and refreshes the counts. It does
    // not touch ResultBtn, so the new stone stays in view.
    ChooseRecipe(*row);
}

void SoulStoneMakeMediator::PreviewBtnOnClick() {
    SoulStoneMakeView* view = View();
    if (!view || !chooseItem) return;
    SetShown(view->Preview, true);
    PropTip::Show(*chooseItem, Anchor(view->TipPosPreset));
    // The preview holds a single row: it is made on the first opening and only refilled
    // afterwards.
    std::vector<SoulStoneItemCell*> rows = RowsUnder<SoulStoneItemCell>(view->PreViewListParent);
    SoulStoneItemCell* row =
        rows.empty() ? MakeRow<SoulStoneItemCell>(view->SoulStoneItemCell, view->PreViewListParent)
                     : rows.front();
    if (!row) return;
    row->GetGameObject().SetActive(true);
    row->UpdateSoulStoneCell(*chooseItem);
    row->UpdateSelect(true);
}

void SoulStoneMakeMediator::StallBtnOnClick() {
    // With no recipe chosen, the search goes out with cell 0.
    SendNotification(
        N::STALL_OPEN_AND_SEARCH_TYPE,
        std::vector<std::int32_t>{kStallSoulStones, chooseItem ? chooseItem->subType : 0, 0, 0, 0, -1});
}

// Any slot other than 1 or 2 falls to the third, so callers must keep to 1 to 3; AddButton and
// SlotName choose in the same way.
SoulStoneItem* SoulStoneMakeMediator::SlotItem(std::int32_t slot) const {
    SoulStoneMakeView* view = View();
    if (!view) return nullptr;
    host::GameObject* object = slot == 1   ? view->SoulStoneBtn1
                               : slot == 2 ? view->SoulStoneBtn2
                                           : view->SoulStoneBtn3;
    return object ? &object->GetOrAddComponent<SoulStoneItem>() : nullptr;
}

host::Button* SoulStoneMakeMediator::AddButton(std::int32_t slot) const {
    SoulStoneMakeView* view = View();
    if (!view) return nullptr;
    return slot == 1 ? view->AddSoulStoneBtn1 : slot == 2 ? view->AddSoulStoneBtn2 : view->AddSoulStoneBtn3;
}

host::Text* SoulStoneMakeMediator::SlotName(std::int32_t slot) const {
    SoulStoneMakeView* view = View();
    if (!view) return nullptr;
    return slot == 1 ? view->Name1 : slot == 2 ? view->Name2 : view->Name3;
}
