/*
 * Runs the washing and recasting panel, one view whose mode flag picks the lists, prices, labels
 * and requests. Opening it turns on the first tab, whose listener builds the item list; the list
 * turns on its first cell, which leads to ShowRight. ShowRight stores the item and its table rows,
 * then draws the price and the attribute columns from them, and the buttons act on what that
 * drawing left in the members. Replies and item changes fetch the item again by index and go
 * through ShowRight too, so it must stay the one place that changes the shown item.
 */
#include "features/enhance/workshop/WashEquipViewMediator.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>

#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/AffinagePo.h"
#include "core/records/AttributePo.h"
#include "core/records/BackAtbPo.h"
#include "core/records/EquipPowerPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/SystemParamPo.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/enhance/workshop/RefineProxy.h"
#include "features/enhance/workshop/WashEquipView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleAttributeType.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// Colours a shortage in the price area and also a value that would go down.
constexpr const char* kShort = "ca0f31";
constexpr const char* kUp = "00cb00";
constexpr std::int32_t kCurrencyType = 3;
// Id of the system parameter that BarMaximum reads for enhanced items.
constexpr std::int32_t kEnhancedParam = 320;

std::string Text(const char* key) { return LocalizationText::GetText(key); }

bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

template <class T>
const T* Row(std::int32_t id) {
    // The result is null when the table has no such row, and the callers here test for that.
    return StaticDataManager::Instance().GetStaticData<T>(id);
}

// The strengthening factor of the item's slot: 1 + percentAtb / 100 of the slot level's row.
double SlotFactor(const ItemVO& item) {
    // Without the proxy, or with no entry for the slot, level 0 is looked up; if that row is
    // missing too, the factor is 1. A percentAtb of 25 gives 1.25.
    const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
    std::int32_t level = 0;
    if (strengthen)
        if (const auto it = strengthen->Dic_Slot_LV.find(item.subType); it != strengthen->Dic_Slot_LV.end())
            level = it->second;
    const EquipPowerPo* row = Row<EquipPowerPo>(level);
    return row ? 1.0 + row->percentAtb / 100.0 : 1.0;
}

// The attribute a line raises: its key, or for a recast line its recast row's attribute.
std::int32_t AttributeOf(const EquipmentAttributeVO& line, bool recast) {
    // A wash line carries the attribute id itself, while a recast line's key is the id of a
    // BackAtbPo row; an unknown row gives attribute 0.
    if (!recast) return line.attrKey;
    const BackAtbPo* row = Row<BackAtbPo>(line.attrKey);
    return row ? row->atbId : 0;
}

bool IsPercent(std::int32_t attributeId) {
    const AttributePo* row = Row<AttributePo>(attributeId);
    return row && row->isPercent == 1;
}

// The general decimal form of a number (at most 15 significant digits, no trailing zeros).
std::string General(double value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    // to_chars writes no terminating zero, so the string is cut at the returned end.
    return error == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

// Without the item model nothing counts as held, so materials show as short rather than as
// available.
std::int32_t Held(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

std::int32_t Copper() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(WashEquipViewMediator::kCopper) : 0;
}

std::int32_t SumOf(const std::vector<EquipmentAttributeVO>& lines) { return Util_ZAD::GetFightNum(lines); }

WashEquipViewMediator::RowState Compare(std::int64_t rolled, std::int64_t current) {
    using S = WashEquipViewMediator::RowState;
    // Equal values give Plain, which shows neither arrow nor colour.
    return rolled > current ? S::Up : rolled < current ? S::Down : S::Plain;
}

// The refine raise of a value: the raise times the value in single precision, as the raise is
// kept, rounded to the nearest with halves to even (the default rounding mode).
double RaiseOf(std::int32_t refineLv, double value) {
    // With a raise of 0.05, a value of 250 gives 12.5 and so 12, while 270 gives 13.5 and so 14.
    // Computing in double or rounding halves up would change some of the shown numbers.
    const float raised = RefineProxy::GetPropertyRaise(refineLv) * static_cast<float>(value);
    return std::nearbyint(static_cast<double>(raised));
}

// Clears the contents but leaves the row object as it is; DrawAttributes decides whether the fifth
// row is visible.
void Blank(WashAttrRow& row) {
    SetShown(row.Image, false);
    SetTextOf(row.Text_Name, "");
    SetTextOf(row.Text_Num, "");
    if (row.Slider) row.Slider->SetValue(0);
}

// Only x varies: the button moves aside when the save button stands next to it.
void PlaceMain(host::Button* button, float x) {
    if (button) button->GetGameObject().GetTransform().SetLocalPosition({x, -250, 0});
}

}  // namespace

WashEquipViewMediator::WashEquipViewMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<WashEquipView>(WashEquipView::kAssetName);
}

WashEquipViewMediator::~WashEquipViewMediator() {
    // The workshop keeps the panel; its widgets must not call back into a mediator that is gone.
    if (WashEquipView* view = View()) {
        // Null tests are needed because the tab pointers stay null until BindParts has filled
        // them.
        for (host::Toggle* tab : view->Tabs)
            if (tab) tab->onValueChanged.RemoveAllListeners();
        for (WashEquipCell* cell : view->List_GO_Equip)
            if (cell && cell->toggle) cell->toggle->onValueChanged.RemoveAllListeners();
        for (host::Button* button : {view->Btn_Main, view->Btn_Tips, view->Btn_Save, view->Btn_Close_Tips})
            if (button) button->onClick.RemoveAllListeners();
    }
}

host::InterestTable<WashEquipViewMediator> WashEquipViewMediator::Interests() {
    using M = WashEquipViewMediator;
    // Wash and recast replies share one handler, which tells them apart by the panel's mode, not
    // by the notification's name.
    return {
        {N::WASHEQUIPVIEW_OPEN, &M::OnOpen},
        {N::WASHEQUIPVIEW_GET_EQUIP_REMAKE, &M::OnReply},
        {N::WASHEQUIPVIEW_GET_EQUIP_REMAKE_SAVE, &M::OnReply},
        {N::GET_ITEM_ZAD, &M::OnItemsGot},
    };
}

// Called from OnOpen only while there is no view; binding the same view again would attach the
// listeners twice. BindParts has to run before the loop, which dereferences the tabs.
void WashEquipViewMediator::Bind(WashEquipView& view) {
    mView = &view;
    view.BindParts();
    for (std::size_t i = 0; i < view.Tabs.size(); ++i)
        view.Tabs[i]->onValueChanged.AddListener([this, i](bool on) {
            // The listener also reports a tab going off, which must not rebuild the list.
            if (on) BuildList(static_cast<std::int32_t>(i));
        });
    using M = WashEquipViewMediator;
    BindButton(view.Btn_Main, self_, &M::OnMainButton);
    BindButton(view.Btn_Tips, self_, &M::OnTipsButton);
    BindButton(view.Btn_Save, self_, &M::OnSaveButton);
    BindButton(view.Btn_Close_Tips, self_,
               [](M& m) { SetShown(m.View() ? m.View()->GO_Tips : nullptr, false); });
}

void WashEquipViewMediator::OnOpen(const host::Notification& notification) {
    // The workshop hands the panel and the mode; a script hands only the mode (1 wash, 0 recast)
    // once the panel was bound.
    host::GameObject* panel = nullptr;
    // Optional, so that a missing mode can be told from recast, which is false.
    std::optional<bool> wash;
    if (const auto* list = notification.BodyAs<std::vector<std::any>>(); list && list->size() == 2) {
        if (const auto* object = std::any_cast<host::GameObject*>(&(*list)[0])) panel = *object;
        if (const auto* flag = std::any_cast<bool>(&(*list)[1])) wash = *flag;
    } else if (const auto* ints = notification.BodyAs<std::vector<std::int32_t>>();
               ints && ints->size() == 1) {
        wash = (*ints)[0] != 0;
    }
    // Refused before anything is changed: a mode is always needed, and a panel only while no view
    // is bound.
    if (!wash || (!panel && !View())) {
        host::Log::Error("washing: " + notification.Name() + " needs the panel and the mode");
        return;
    }
    if (panel) panel->SetActive(true);
    mWash = *wash;
    if (!View()) {
        // The panel is not null here, because the check above lets a missing one through only when
        // a view exists. A component already on the panel is reused.
        WashEquipView* view = panel->GetComponent<WashEquipView>();
        if (!view) view = &panel->AddComponent<WashEquipView>();
        Bind(*view);
    }
    WashEquipView& view = *View();
    view.GetGameObject().SetActive(true);
    Say(std::string("washing: the ") + (mWash ? "wash" : "recast") + " panel is shown");
    curItemVO = nullptr;
    // Turning the tabs off first makes turning tab 0 on a change even if it was on before. Its
    // listener calls BuildList, so reopening in the other mode redraws the right side as well.
    view.List_TabMenu->SetAllTogglesOff();
    view.Tabs[0]->SetIsOn(true);
    view.sr->SetVerticalNormalizedPosition(1);
    SendNotification(N::START_DO_NOVICE, mWash ? kWashNovice : kRecastNovice);
}

// Rebuilds the left list from nothing: collects and sorts the items, removes the old cells, makes
// new ones and selects the first. Tab 0 takes the worn equipment and the other tab the bag's type
// 1 items.
void WashEquipViewMediator::BuildList(std::int32_t tab) {
    WashEquipView* view = View();
    if (!view) return;
    ItemProxy* items = ItemProxy::Current();
    List_Item_RoleEquip.clear();
    if (items) {
        // The worn list is a reference and always exists, but the bag list is a pointer, hence the
        // null test below.
        const ItemProxy::ItemList* source =
            tab == 0 ? &items->getRoleEquip() : items->GetparcelItemListByType(1);
        if (source)
            for (const ItemVOPtr& item : *source) {
                const NewItemPo* po = item ? Row<NewItemPo>(item->itemId) : nullptr;
                // Drops items without a table row and those with chuanjiabao equal to 1. Level is
                // not tested here, so this list can hold more items than there are cells.
                if (po && po->chuanjiabao != 1) List_Item_RoleEquip.push_back(item);
            }
    }
    // Equal subtypes keep the order of the source list. The comparison dereferences both pointers,
    // which is sound because null items were dropped above.
    std::stable_sort(List_Item_RoleEquip.begin(), List_Item_RoleEquip.end(),
                     [](const ItemVOPtr& a, const ItemVOPtr& b) { return a->subType < b->subType; });
    curItemVO = nullptr;
    for (WashEquipCell* cell : view->List_GO_Equip) {
        if (!cell) continue;
        // The listeners go first, so that taking a toggle out of the group and hiding it cannot
        // select an item from the old list.
        cell->toggle->onValueChanged.RemoveAllListeners();
        view->Grid_Content->Unregister(*cell->toggle);
        cell->GetGameObject().SetActive(false);
        host::Engine::Destroy(cell->GetGameObject());
    }
    // The vector holds plain pointers to cells just destroyed, so it is emptied before new ones
    // are added.
    view->List_GO_Equip.clear();
    host::GameObject& parent = view->Grid_Content->GetGameObject();
    for (const ItemVOPtr& item : List_Item_RoleEquip) {
        const NewItemPo* po = Row<NewItemPo>(item->itemId);
        // Items below the minimum level get no cell.
        if (!po || po->lv < kMinLevel) continue;
        host::GameObject& made =
            host::GameObject::Instantiate(view->Template_Equip->GetGameObject(), &parent);
        // The template is inactive, so its copy has to be switched on.
        made.SetActive(true);
        WashEquipCell& cell = made.GetOrAddComponent<WashEquipCell>();
        cell.Bind();
        cell.index = item->index;
        cell.toggle->group = view->Grid_Content;
        view->Grid_Content->Register(*cell.toggle);
        const bool selected = item->select;
        // The flag is cleared while the cell is drawn, so the list does not show a selection made
        // elsewhere, and is then put back because the record belongs to the item model.
        item->select = false;
        WashEquipView::CellOn(*cell.itemCell).UpdateItemCellView(item);
        item->select = selected;
        SetTextOf(cell.Text_Name,
                ColorUtil::GetColorStringByQuality(KitLite::GetItemName(po, item.get()), po->quality));
        SetTextOf(cell.Text_Level, po->GetLegendLevel() + Text("ADVANCED_LEVEL"));
        // The listener keeps the index and not the record, since the model may replace the record
        // before the cell is chosen.
        const std::int32_t index = item->index;
        cell.toggle->onValueChanged.AddListener([this, index](bool on) {
            if (on && !buildingList_) SelectItem(index);
        });
        view->List_GO_Equip.push_back(&cell);
    }
    SetShown(view->GO_Des, view->List_GO_Equip.empty());
    // While this flag is up, a toggle that goes on selects nothing. The front toggle is turned on
    // only after it is down, so exactly that one leads to SelectItem.
    buildingList_ = true;
    for (WashEquipCell* cell : view->List_GO_Equip) cell->toggle->SetIsOn(false);
    buildingList_ = false;
    if (view->List_GO_Equip.empty())
        ShowRight(nullptr);
    else
        view->List_GO_Equip.front()->toggle->SetIsOn(true);
}

// Looks the item up at the moment of the click; if it is gone, ShowRight gets null and clears the
// right side.
void WashEquipViewMediator::SelectItem(std::int32_t index) {
    ItemProxy* items = ItemProxy::Current();
    curItemVO = items ? items->GetItemByIndex(index) : nullptr;
    ShowRight(curItemVO);
}

const std::string& WashEquipViewMediator::CostText() const {
    // The method returns a reference, so the empty text has to outlive the call. The level row it
    // tests is set by ShowRight, which must therefore run before the price is read.
    static const std::string none;
    if (!mNewLvConfigPo_Panel_Right) return none;
    return mWash ? mNewLvConfigPo_Panel_Right->equipWashCost : mNewLvConfigPo_Panel_Right->equipRemakeCost;
}

// Shows one item on the right side, or the empty state for null. The item and its two table rows
// are stored first, because CostText, DrawPrice and DrawAttributes take them from the members and
// not as arguments.
void WashEquipViewMediator::ShowRight(const ItemVOPtr& item) {
    WashEquipView* view = View();
    if (!view) return;
    mItemVO_Panel_Right = item;
    mNewItemPo_Panel_Right = item ? Row<NewItemPo>(item->itemId) : nullptr;
    mNewLvConfigPo_Panel_Right =
        mNewItemPo_Panel_Right ? Row<NewLvConfigPo>(mNewItemPo_Panel_Right->lv) : nullptr;
    SetShown(view->GO_Tips, false);
    ItemCellView& shown = WashEquipView::CellOn(*view->Item_Show);
    if (!item) {
        shown.EmptyItemCell();
        Cost_Num = 0;
        // Clears the shortage of the previous item, so no material stays marked as needed.
        Need_ItemID_Panel_Right = kNoMaterial;
        SetTextOf(view->Text_CostNum, "0");
        for (std::size_t i = 0; i < view->List_Cost.size(); ++i) {
            WashCostCell& cell = view->List_Cost[i];
            SetTextOf(cell.Text_Cost, "0/0");
            SetShown(cell.Image_Add, false);
            // Without an item one empty material cell remains and the others are hidden.
            SetShown(cell.cell, i == 0);
            if (i == 0) WashEquipView::CellOn(*cell.cell).EmptyItemCell();
        }
        view->Btn_Main->interactable = false;
        view->Img_Main->sprite.atlas = "SpriteSheet/common_ui";
        view->Img_Main->sprite.name = "img_mid_btn_1";
        view->Img_Main->raycastTarget = false;
        SetTextOf(view->Text_Main, Text(mWash ? "EQUIPMAKE_DES08" : "EQUIPMAKE_DES09"));
        SetShown(view->Btn_Save, false);
        DrawAttributes();
        Say("washing: no item is shown");
        return;
    }
    view->Img_Main->sprite.atlas = "SpriteSheet/common_ui";
    view->Img_Main->sprite.name = "img_mid_btn_0";
    view->Img_Main->raycastTarget = true;
    // Undoes the disabled state that the empty case leaves on the button.
    view->Btn_Main->interactable = true;
    shown.UpdateItemCellView(item);
    // The large cell only displays the item, so its selection mark is hidden after the update,
    // which may have shown it.
    if (shown.imgSelect.Get()) shown.imgSelect->GetGameObject().SetActive(false);
    // Hidden first; DrawPrice shows it again if the item has a rolled result waiting.
    SetShown(view->Btn_Save, false);
    DrawPrice();
    DrawAttributes();
    // Comes after both draw calls, since it reports the price text, button label and line count
    // that they set.
    Say("washing: item " + std::to_string(item->index) + " is shown, price " + view->Text_CostNum->text +
        ", button \"" + view->Text_Main->text + "\"" + (Shown(view->Btn_Save) ? ", save offered" : "") +
        ", rolled lines " + std::to_string(List_Temp_Panel_Attr.size()));
}

// Splits the level's price text into one currency amount and up to three material cells, and sets
// the main and save buttons. It leaves Cost_Num and the Need_ members behind for OnMainButton.
void WashEquipViewMediator::DrawPrice() {
    WashEquipView* view = View();
    if (!view || !mItemVO_Panel_Right) return;
    if (!mWash) SetTextOf(view->Text_Main, "");
    // kNoMaterial means nothing is short. A value left from the last drawing would make the main
    // button open the quick buy view for no reason.
    Need_ItemID_Panel_Right = kNoMaterial;
    Need_ItemID_Num_Panel_Right = 0;
    Cost_Num = 0;
    // A text that cannot be parsed counts as having no pairs: the amount stays 0 and the material
    // cells are hidden.
    std::vector<Util_ZAD::KeyValue> pairs =
        Util_ZAD::GetList_KeyValueToString(CostText()).value_or(std::vector<Util_ZAD::KeyValue>{});
    // From the last pair to the first, so that the first currency pair of the text sets the price.
    for (std::size_t i = pairs.size(); i-- > 0;) {
        const NewItemPo* po = Row<NewItemPo>(pairs[i].first);
        if (po && po->type == kCurrencyType) {
            // With currency counts of 100 and then 200 in the text, this holds 200 first and ends
            // at 100.
            Cost_Num = pairs[i].second;
            // Erasing moves only the pairs behind i, which the loop has already visited, so going
            // downwards skips none. What remains are the materials.
            pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = 0; i < view->List_Cost.size(); ++i) {
        WashCostCell& cell = view->List_Cost[i];
        if (i >= pairs.size()) {
            SetShown(cell.cell, false);
            continue;
        }
        const auto [itemId, count] = pairs[i];
        SetShown(cell.cell, true);
        WashEquipView::CellOn(*cell.cell).UpdateItemCellView(itemId);
        Util_ZAD::SetItemCellViewOnClick(cell.cell->GetGameObject(), itemId, count);
        const std::int32_t held = Held(itemId);
        // Holding 3 of 5 shows "3/5" with the 3 coloured and leaves 2 as the amount to buy.
        // Exactly enough is not short.
        const bool shortOf = held < count;
        SetTextOf(cell.Text_Cost,
                (shortOf ? Util_ZAD::SetStringColor(std::to_string(held), kShort) : std::to_string(held)) +
                    "/" + std::to_string(count));
        SetShown(cell.Image_Add, shortOf);
        if (shortOf) {
            // If several materials are short, the last one drawn is the one kept for quick buy.
            Need_ItemID_Panel_Right = itemId;
            Need_ItemID_Num_Panel_Right = count - held;
        }
    }
    // A result that was rolled but not yet kept sits in its own list on the item, one for each
    // mode. If it has lines, the save button is offered and the main button gets its other label
    // and place.
    const bool rolled = mWash ? !mItemVO_Panel_Right->equipmentClearAttrList.empty()
                              : !mItemVO_Panel_Right->equipmentRecastTempAttrList.empty();
    SetShown(view->Btn_Save, rolled);
    if (rolled)
        SetTextOf(view->Text_Main, Text(mWash ? "EQUIPMAKE_DES10" : "EQUIPMAKE_DES11"));
    else
        SetTextOf(view->Text_Main, Text(mWash ? "EQUIPMAKE_DES08" : "EQUIPMAKE_DES09"));
    PlaceMain(view->Btn_Main, rolled ? 198.0f : 96.0f);
    const std::string price = std::to_string(Cost_Num);
    // Having exactly the price counts as enough, matching the test in OnMainButton.
    SetTextOf(view->Text_CostNum,
            Copper() < Cost_Num ? "<color=#" + std::string(kShort) + ">" + price + "</color>" : price);
}

// Draws the current lines in the old column and the rolled ones in the new column, or a hint in
// place of the new column when nothing was rolled.
void WashEquipViewMediator::DrawAttributes() {
    WashEquipView* view = View();
    if (!view) return;
    // The two modes show different numbers of rows in the same grids, so each has its own vertical
    // spacing.
    const float spacing = mWash ? washSpacingY_Panel_Attr : rebuildCellSizY_Panel_Attr;
    for (host::Image* grid : {view->Grid_Old, view->Grid_New})
        if (auto* layout = grid->GetGameObject().GetComponent<host::GridLayoutGroup>())
            layout->SetCellSpacing({0, spacing});
    // Index 4 is the fifth row: washing shows the power row and three lines, recasting shows up to
    // five lines.
    SetShown(view->List_Old_GO[4].row, !mWash);
    SetShown(view->List_New_GO[4].row, !mWash);
    const ItemVO* item = mItemVO_Panel_Right.get();
    // Emptied before the early return, so the lines of the previous item are not kept when there
    // is none.
    List_Temp_Panel_Attr.clear();
    const auto noNew = [&] {
        SetShown(view->GO_NoNew, true);
        SetTextOf(view->Text_NoNew, mWash ? "点击按钮开始洗练" : "点击按钮开始重铸");
        SetShown(view->GO_New, false);
        SetShown(view->Text_New_Des, false);
    };
    if (!item) {
        noNew();
        // The new column needs no blanking, since its rows lie under GO_New, which was just
        // hidden.
        for (WashAttrRow& row : view->List_Old_GO) Blank(row);
        return;
    }
    DrawColumn(view->List_Old_GO, mWash ? item->equipmentAttrList : item->equipmentRecastAttrList, false);
    List_Temp_Panel_Attr = mWash ? item->equipmentClearAttrList : item->equipmentRecastTempAttrList;
    if (List_Temp_Panel_Attr.empty()) {
        noNew();
        return;
    }
    SetShown(view->Text_New_Des, true);
    SetShown(view->GO_New, true);
    SetShown(view->GO_NoNew, false);
    // Only washing compares, because DrawColumn's base for comparison is the item's wash list. The
    // old column is always drawn plain.
    DrawColumn(view->List_New_GO, List_Temp_Panel_Attr, mWash);
}

void WashEquipViewMediator::DrawColumn(std::array<WashAttrRow, 5>& rows,
                                       const std::vector<EquipmentAttributeVO>& lines, bool compare) {
    // Dereferenced without a test: DrawAttributes returns earlier when there is no item, and
    // another caller would have to check too.
    const ItemVO& item = *mItemVO_Panel_Right;
    const std::vector<EquipmentAttributeVO>& base = item.equipmentAttrList;
    for (std::size_t p = 0; p < rows.size(); ++p) {
        if (mWash && p == 0) {
            // The arrow compares the power of the drawn lines with that of the current ones, both
            // before the refine raise.
            DrawPowerRow(rows[p], lines, compare ? Compare(SumOf(lines), SumOf(base)) : RowState::Plain);
            continue;
        }
        const std::size_t at = mWash ? p - 1 : p;
        if (at >= lines.size()) {
            Blank(rows[p]);
            continue;
        }
        RowState state = RowState::Plain;
        // Values are compared only when both lists have the same attribute at the same place. A
        // rolled 120 against 100 gives Up, while a different attribute stays Plain, as the numbers
        // would not be comparable.
        if (compare && at < base.size() && base[at].attrKey == lines[at].attrKey)
            state = Compare(lines[at].attrValue, base[at].attrValue);
        DrawLine(rows[p], lines[at], state);
    }
}

void WashEquipViewMediator::DrawPowerRow(WashAttrRow& row, const std::vector<EquipmentAttributeVO>& lines,
                                         RowState state) {
    const std::int32_t power = SumOf(lines);
    // A power of 1000 with a raise of 0.05 is shown as 1050. The raise is added for display only;
    // the state was decided by the caller.
    const auto shown = static_cast<std::int64_t>(power + RaiseOf(mItemVO_Panel_Right->refineLv, power));
    SetTextOf(row.Text_Name, Text("EQUIPMAKE_DES07"));
    // Power has no maximum to measure against, so the bar is kept empty.
    if (row.Slider) row.Slider->SetValue(0);
    const bool up = state == RowState::Up;
    const bool plain = state == RowState::Plain;
    SetShown(row.Image, !plain);
    if (!plain) {
        row.Image->sprite.atlas = "SpriteSheet/common_ui";
        row.Image->sprite.name = up ? "Arrow_Attr" : "Arrow_Attr_Down";
    }
    const std::string value = std::to_string(shown);
    SetTextOf(row.Text_Num, plain ? value : Util_ZAD::SetStringColor(value, up ? kUp : kShort));
}

void WashEquipViewMediator::DrawLine(WashAttrRow& row, const EquipmentAttributeVO& line, RowState state) {
    const ItemVO& item = *mItemVO_Panel_Right;
    const bool recast = !mWash;
    // In recast mode the line's key is not an attribute id, so the name and the percent form have
    // to use this resolved one.
    const std::int32_t attribute = AttributeOf(line, recast);
    std::string name = RoleAttributeType::GetRoleAttributeNameByTypeId(attribute);
    // A recast line with mul equal to 2 gets an extra word in front of its name.
    if (recast && line.mul == 2) name = Text("EQUIPMAKE_DES06") + "·" + name;
    SetTextOf(row.Text_Name, name);
    const std::int32_t value = ShownValue(item, line, recast);
    const std::string text = ValueText(attribute, value);
    // A value of 600 against a maximum of 800 fills 0.75 of the bar. A maximum of 0 or less
    // empties it instead of dividing by it, and with no maximum the slider is not touched.
    if (const std::optional<double> top = BarMaximum(item, line, recast); top && row.Slider)
        row.Slider->SetValue(*top <= 0 ? 0.0f : static_cast<float>(value / *top));
    const bool plain = state == RowState::Plain;
    const bool up = state == RowState::Up;
    SetShown(row.Image, !plain);
    if (!plain) {
        row.Image->sprite.atlas = "SpriteSheet/common_ui";
        row.Image->sprite.name = up ? "Arrow_Attr" : "Arrow_Attr_Down";
    }
    SetTextOf(row.Text_Num, plain ? text : Util_ZAD::SetStringColor(text, up ? kUp : kShort));
}

// Applies the slot factor, rounds, and then adds the refine raise of the rounded value. For 101
// with a factor of 1.25, the product 126.25 becomes 126, or 127 for a percent attribute; a raise
// of 0.05 adds 6 to either, giving 132 or 133.
std::int32_t WashEquipViewMediator::ShownValue(const ItemVO& item, const EquipmentAttributeVO& line,
                                               bool recast) {
    const double s = line.attrValue * SlotFactor(item);
    const bool percent = RoleAttributeType::GetRoleAttributeIsPercentByTypeId(AttributeOf(line, recast));
    // Percent attributes round up and the rest are cut off. This has to precede the raise, which
    // is taken from the rounded number.
    const double rounded = percent ? std::ceil(s) : std::trunc(s);
    return static_cast<std::int32_t>(rounded + RaiseOf(item.refineLv, rounded));
}

// Gives the value at which a line's bar is full, from the item's tables and its strengthening. An
// empty result means that no maximum is known, which DrawLine treats differently from 0.
std::optional<double> WashEquipViewMediator::BarMaximum(const ItemVO& item, const EquipmentAttributeVO& line,
                                                        bool recast) {
    const NewItemPo* po = Row<NewItemPo>(item.itemId);
    if (!po) return std::nullopt;
    const double b = SlotFactor(item);
    double d = 1;
    // The parameter counts in ten-thousandths and applies from enhance 1 on: a text of 1000 makes
    // the factor 1.1.
    if (const SystemParamPo* param = Row<SystemParamPo>(kEnhancedParam);
        param && !param->param.empty() && item.enhance >= 1) {
        double tenThousandths = 0;
        const std::string& text = param->param;
        // On unreadable text from_chars leaves the variable alone, so it stays 0 and the factor 1.
        std::from_chars(text.data(), text.data() + text.size(), tenThousandths);
        d = 1 + tenThousandths / 10000.0;
    }
    if (recast) {
        const BackAtbPo* row = Row<BackAtbPo>(line.attrKey);
        // An unknown recast row gives 0 and not an empty result, so DrawLine empties the bar.
        if (!row) return 0.0;
        // With atbValueMax 50 and backAtbBase 300 the top is 150, doubled to 300 when mul is not
        // 1. A slot factor of 1.25 on an unenhanced item then gives 187 or 375 after rounding
        // down.
        double top = row->atbValueMax * po->backAtbBase * 0.01;
        if (line.mul != 1) top *= 2;
        return std::floor(d * b * top);
    }
    const AffinagePo* refine = item.refineLv > 0 ? Row<AffinagePo>(item.refineLv) : nullptr;
    const double c = refine ? 1 + refine->propertyRaise / 10000.0 : 1;
    const auto pairs = Util_ZAD::GetList_KeyValueToString(po->atbExp);
    if (!pairs) return std::nullopt;
    // Finds the line's own attribute among the item's pairs. A top of 100 with factors 1.1 for d,
    // 1.05 for c and 1.25 for b gives 288.75 and so 288; an attribute not listed has no maximum.
    for (const auto& [attribute, top] : *pairs)
        if (attribute == line.attrKey) return std::floor(d * c * b * 2 * top);
    return std::nullopt;
}

std::string WashEquipViewMediator::ValueText(std::int32_t attributeId, std::int32_t value) {
    if (!IsPercent(attributeId)) return std::to_string(value);
    // Percent values are kept in hundredths: 1234 becomes "12.34%" and 700 becomes "7%". The cut
    // to five characters does not round, so 12345 becomes "123.4%".
    return General(value * 0.01).substr(0, 5) + "%";
}

// Runs the checks in order and stops at the first that fails, so the player sees one message at a
// time. The copper and material tests rely on the members that DrawPrice set for the shown item.
void WashEquipViewMediator::OnMainButton() {
    const ItemVO* item = mItemVO_Panel_Right.get();
    if (!View() || !item) return;
    // The lock stops washing only; a locked item can still be recast.
    if (mWash && item->locked == 1) {
        PopTips::ShowPopTips("该物品已上锁");
        return;
    }
    if (Copper() < Cost_Num) {
        PopTips::ShowPopTips(Text("EQUIPMAKE_DES03"));
        return;
    }
    if (Need_ItemID_Panel_Right != kNoMaterial) {
        // Opens the purchase for the missing amount and sends nothing; the button has to be
        // pressed again afterwards.
        Util_ZAD::SHOW_QUICK_BUY_VIEW(Need_ItemID_Panel_Right, Need_ItemID_Num_Panel_Right);
        return;
    }
    // The counts for washing and recasting are separate, and a count that has reached the limit
    // already stops the request.
    if ((mWash ? item->clearCount : item->recastCount) >= kDayLimit) {
        PopTips::ShowPopTips(mWash ? "今日洗练次数已达上限" : "今日重铸次数已达上限");
        return;
    }
    // The body is the cell index, which WashEquipViewCommand needs to build the request. The panel
    // changes only when the reply arrives.
    SendNotification(mWash ? N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE : N::WASHEQUIPVIEW_CMD_EQUIP_RECAST,
                     item->index);
}

void WashEquipViewMediator::OnSaveButton() {
    if (!mItemVO_Panel_Right) return;
    // Index and request name are copied now, because the shown item or the mode may have changed
    // by the time the box is answered.
    const std::int32_t index = mItemVO_Panel_Right->index;
    const char* request =
        mWash ? N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE_SAVE : N::WASHEQUIPVIEW_CMD_EQUIP_RECAST_SAVE;
    MessageBox::Show(
        "", "保存属性将替换掉现有属性，确定要保存吗？",
        [this, request, index] { SendNotification(request, index); },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 30, Text("Tovan_qd"), Text("Tovan_qx"),
        CanvasLayerOption::System, false);
}

void WashEquipViewMediator::OnTipsButton() {
    WashEquipView* view = View();
    if (!view) return;
    SetShown(view->GO_Tips, true);
    SetTextOf(view->Text_Tips, Text(mWash ? "EQUIPMAKE_DES12" : "EQUIPMAKE_DES13"));
}

void WashEquipViewMediator::OnReply(const host::Notification& notification) {
    const auto* body = notification.BodyAs<std::vector<std::int32_t>>();
    WashEquipView* view = View();
    // The body is the result followed by the item's index; another shape is ignored, and so is a
    // reply while no view is bound.
    if (!body || body->size() != 2 || !view) return;
    // On failure the panel keeps what it showed, including any earlier rolled result.
    if ((*body)[0] != 1) {
        PopTips::ShowPopTips(Text("EQUIPMAKE_DES14"));
        return;
    }
    ItemProxy* items = ItemProxy::Current();
    // Fetches the item again by index, so the lines and counts drawn are those the model holds
    // now. A missing item clears the right side.
    ShowRight(items ? items->GetItemByIndex((*body)[1]) : nullptr);
    EffectController* effects = EffectController::instance();
    for (host::Image* anchor : mWash ? view->List_Effect_Wash : view->List_Effect_Remake)
        if (effects && anchor)
            effects->playEffect(EffectController::EffectPathFolderOther, "JS_jinjie",
                                &anchor->GetGameObject(), glm::vec3(0), true, 1);
    Say("washing: the effect JS_jinjie plays");
}

// Redraws the right side when one of the changed items appears in the current price, so that held
// counts and shortages stay up to date.
void WashEquipViewMediator::OnItemsGot(const host::Notification& notification) {
    if (!View() || !mItemVO_Panel_Right) return;
    const auto* changed = notification.BodyAs<std::vector<ItemVOPtr>>();
    if (!changed) return;
    // Currency pairs are still in this list, as DrawPrice removes them only from its own copy.
    const auto pairs = Util_ZAD::GetList_KeyValueToString(CostText());
    if (!pairs) return;
    for (const ItemVOPtr& item : *changed)
        for (const auto& [itemId, count] : *pairs)
            if (item && item->itemId == itemId) {
                // The item model replaces a record it is sent again; draw the one it holds now.
                ItemProxy* items = ItemProxy::Current();
                ShowRight(items ? items->GetItemByIndex(mItemVO_Panel_Right->index) : nullptr);
                // One redraw covers the whole right side, so further matches need no second one.
                return;
            }
}

void WashEquipViewMediator::Say(const std::string& line) const { host::UserLines::Say(line); }
