/*
 * Runs the refining panel, where one item is raised a level by sacrificing another, with an
 * optional protection item. BuildList fills the left rows, SelectIndex picks one of them, and
 * DrawRight loads the current item, its table row and its texts, which the sacrifice and button
 * handlers then read. OnRefineButton checks the conditions and sends a notification; the answer
 * comes back to OnRefined, which starts a timed highlight over the level strip. That animation
 * passes through OnTeXiaoTick, EndAnimation and, at some levels, Milestone, and isPlayTeXiao
 * blocks the one-key and refine buttons until it ends. Delayed steps hold a weak reference to
 * self_ and look the view up again after their waits.
 */
#include "features/enhance/workshop/RefineMediator.h"

#include <algorithm>
#include <charconv>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/AffinagePo.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/enhance/workshop/RefineProxy.h"
#include "features/enhance/workshop/RefineView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "role/PowerProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/timer/TimerController.h"

using N = NotificationConstant;

namespace {

constexpr const char* kFolder = EffectController::EffectPathFolderOther;

std::string Text(const char* key) { return LocalizationText::GetText(key); }

// The key's text with {0}, {1}, ... replaced by the values in order.
std::string Format(const char* key, const std::vector<std::string>& values) {
    return TextFormat::FormatPositional(Text(key), values);
}

// Tests the object's own active flag; a null widget counts as hidden.
bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

// The general form of a float, as the raise is kept (at most 7 significant digits).
std::string General(float value) {
    // The general form drops trailing zeros, so 12.5 stays "12.5" where to_string would give
    // "12.500000". The fallback is there for a failed conversion.
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return error == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

const NewItemPo* ItemRow(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

// Empty when the item is null or has no table row, so callers can pass the result straight to a
// text.
std::string ColouredName(const ItemVOPtr& item) {
    const NewItemPo* po = item ? ItemRow(item->itemId) : nullptr;
    return po ? ColorUtil::GetColorStringByQuality(KitLite::GetItemName(po, item.get()), po->quality)
              : std::string{};
}

std::string PowerText(const ItemVOPtr& item) {
    const PowerProxy* power = host::Registered<PowerProxy>();
    return Text("FightingCapacity") + std::to_string(power && item ? power->getEquipmentPower(*item) : 0);
}

// The sprite, the raycast flag and the button state change together, so a greyed button also takes
// no clicks. Either pointer may be null.
void ButtonLook(host::Button* button, host::Image* image, bool usable) {
    if (image) {
        image->sprite.atlas = "SpriteSheet/common_ui";
        image->sprite.name = usable ? "img_small_btn_0" : "img_small_btn1";
        image->raycastTarget = usable;
    }
    if (button) button->interactable = usable;
}

std::int32_t Held(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

std::int32_t Copper() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(RefineMediator::kCopper) : 0;
}

// The task may outlive both the view and the mediator, so it has to check for them after a wait.
// With neither a kit nor an engine the task is dropped.
void StartOnKit(host::Task task) {
    // The shared host keeps the animation going when the workshop is left.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        kit->StartCoroutine(std::move(task));
    else if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(std::move(task));
}

void Play(const char* file, host::Component* parent, const glm::vec3& at) {
    EffectController* effects = EffectController::instance();
    if (effects && parent) effects->playEffect(kFolder, file, &parent->GetGameObject(), at, true, 1);
    host::UserLines::Say(std::string("refining: the effect ") + file + " plays");
}

// Does nothing when the effect object carries no Canvas. Milestone switches this on around its
// effects and off again afterwards.
void SortingOverride(RefineView& view, bool on) {
    if (auto* canvas = view.canvas_texiao->GetGameObject().GetComponent<host::Canvas>())
        canvas->overrideSorting = on;
}

}  // namespace

// self_ owns a small cell holding this pointer. Since the mediator is its lasting owner, a weak
// reference that still locks means that the mediator is alive.
RefineMediator::RefineMediator() : TableMediator(NAME), self_(std::make_shared<RefineMediator*>(this)) {
    // The role model is fetched while the facade is built, as the registration's lookups hold; the
    // role level is read through it when a refine is asked.
    if (host::Facade* facade = host::Facade::Current()) facade->RetrieveProxy<RoleInfoProxy>();
    UIViewLoader::RegisterView<RefineView>(RefineView::kAssetName);
}

// The tab and row toggles captured a plain this, so their listeners have to go before the mediator
// does; a later toggle change would otherwise call into a destroyed object. The timer is stopped
// first for the same reason.
RefineMediator::~RefineMediator() {
    StopTimer();
    if (RefineView* view = View()) {
        for (host::Toggle* tab : {view->Toggle_Equip, view->Toggle_Back})
            if (tab) tab->onValueChanged.RemoveAllListeners();
        for (RefineLeftCell* cell : view->List_LeftItem)
            if (cell && cell->toggle) cell->toggle->onValueChanged.RemoveAllListeners();
        for (RefineCostCell* cell : view->List_Item_Cost)
            if (cell && cell->Button_Selected) cell->Button_Selected->onClick.RemoveAllListeners();
        for (host::Button* button : {view->Btn_OneKey, view->Btn_Refine, view->Btn_Tips, view->Button_Upgrade,
                                     view->Btn_Add_1, view->Btn_Add_2, view->Btn_Close, view->Btn_Mask_Tips})
            if (button) button->onClick.RemoveAllListeners();
    }
}

// Changes to worn items and to bag items share one handler, because both can alter which rows
// deserve a red point.
host::InterestTable<RefineMediator> RefineMediator::Interests() {
    using M = RefineMediator;
    return {
        {N::REFINEVIEW_OPEN, &M::OnOpen},
        {N::CMD_ITEM_REFINE_OUT, &M::OnRefined},
        {N::UPDATE_ROELEQUIPMENT_ITEM, &M::OnItemsChanged},
        {N::UPDATE_PARCEL_ITEM, &M::OnItemsChanged},
    };
}

void RefineMediator::Bind(RefineView& view) {
    mView = &view;
    // The view gets the number of refine rows before any widget is used, as the bindings below
    // need its parts in place.
    view.BindParts(StaticDataManager::Instance().GetStaticData<AffinagePo>().size());
    using M = RefineMediator;
    BindButton(view.Btn_OneKey, self_, &M::OnOneKey);
    BindButton(view.Btn_Refine, self_, &M::OnRefineButton);
    BindButton(view.Btn_Tips, self_, &M::OnTipsButton);
    BindButton(view.Button_Upgrade, self_, &M::OnProtectionToggle);
    BindButton(view.Btn_Add_1, self_, &M::OnAddSacrifice);
    BindButton(view.Btn_Add_2, self_, &M::OnProtectionAdd);
    BindButton(view.Btn_Close, self_,
               [](M& m) { SetShown(m.View() ? m.View()->Panel_List_Item_Cost : nullptr, false); });
    BindButton(view.Btn_Mask_Tips, self_,
               [](M& m) { SetShown(m.View() ? m.View()->Panel_Tips : nullptr, false); });
    // Switching tabs raises an event for the toggle going off as well; the test of on keeps that
    // one from building the list. quiet_ mutes changes made by the code itself.
    view.Toggle_Equip->onValueChanged.AddListener([this](bool on) {
        if (on && !quiet_) SelectTab(0);
    });
    view.Toggle_Back->onValueChanged.AddListener([this](bool on) {
        if (on && !quiet_) SelectTab(1);
    });
    SetShown(view.Panel_Tips, false);
    SetShown(view.Panel_List_Item_Cost, false);
    // upgradeOn belongs to the mediator, not the view, so a newly bound view is brought in line
    // with the choice already made.
    SetShown(view.Image_Upgrade, upgradeOn);
    SetTextOf(view.Text_Refine, Text(upgradeOn ? "Refine_hhjl" : "Refine_jl"));
}

void RefineMediator::OnOpen(const host::Notification& notification) {
    host::GameObject* const* panel = notification.BodyAs<host::GameObject*>();
    // The panel is needed for the first binding alone. Once a view is bound, the notification may
    // come without a body.
    if ((!panel || !*panel) && !View()) {
        host::Log::Error("refining: " + notification.Name() + " without the panel");
        return;
    }
    if (!View()) {
        RefineView* view = (*panel)->GetComponent<RefineView>();
        if (!view) view = &(*panel)->AddComponent<RefineView>();
        Bind(*view);
    }
    RefineView& view = *View();
    view.GetGameObject().SetActive(true);
    host::UserLines::Say("refining: the refine panel is shown");
    // Coming back from the bag tab is a tab change: its listener forgets the choice and builds.
    view.Toggle_Equip->SetIsOn(true);
    // These resets follow the toggle change because its listener may already have built a list and
    // chosen an item. The list built below therefore starts without a current item, sacrifice or
    // running animation.
    curTab = 0;
    itemVO_Cost = nullptr;
    isPlayTeXiao = false;
    curItemVO = nullptr;
    curItemPo = nullptr;
    BuildList();
}

// curItemVO is kept on purpose of the flow: BuildList tries its index in the new list and, when it
// is not there, SelectIndex moves to the first item.
void RefineMediator::SelectTab(std::int32_t tab) {
    curIndex = kNoneChosen;
    curTab = tab;
    BuildList();
}

// Rebuilds the left rows for the current tab and then selects an item, which also redraws the
// right side. Callers set curTab beforehand; a current item in curItemVO is selected again if the
// new list still has it.
void RefineMediator::BuildList() {
    RefineView* view = View();
    ItemProxy* items = ItemProxy::Current();
    if (!view || !items) return;
    List_ItemVO_Left = curTab == 0 ? items->GetEquipByLevelAndQuality(kMinLevel, kMinQuality)
                                   : items->GetUnEquipByLevelAndQuality(kMinLevel, kMinQuality);
    for (RefineLeftCell* cell : view->List_LeftItem) {
        // Listeners are dropped and the toggle leaves its group before the object is destroyed, so
        // that neither an event nor the group reaches a dead row.
        cell->toggle->onValueChanged.RemoveAllListeners();
        view->Grid_Left->Unregister(*cell->toggle);
        cell->GetGameObject().SetActive(false);
        host::Engine::Destroy(cell->GetGameObject());
    }
    view->List_LeftItem.clear();
    SetShown(view->Template_LeftItem, false);
    Dic_Index_ItemVo.clear();
    Dic_Index_Toggle.clear();
    if (List_ItemVO_Left.empty()) {
        SetShown(view->Text_Des_Left, true);
        // With no rows, DrawRight takes its empty branch, which clears the item fields and greys
        // both buttons.
        curItemVO = nullptr;
        DrawRight(true);
        RedPoints();
        return;
    }
    SetShown(view->Text_Des_Left, false);
    for (const ItemVOPtr& item : List_ItemVO_Left) Dic_Index_ItemVo[item->index] = item;
    // In the bag tab the current item moves to the top: with rows 5, 8, 12 and item 8 current, the
    // order becomes 8, 5, 12. The worn tab keeps the order it was given.
    std::vector<ItemVOPtr> order;
    if (curTab == 1 && curItemVO && Dic_Index_ItemVo.count(curItemVO->index))
        order.push_back(Dic_Index_ItemVo[curItemVO->index]);
    for (const ItemVOPtr& item : List_ItemVO_Left)
        if (order.empty() || item != order.front()) order.push_back(item);
    std::int32_t fallback = 0;
    host::GameObject& parent = view->Grid_Left->GetGameObject();
    for (const ItemVOPtr& item : order) {
        host::GameObject& made =
            host::GameObject::Instantiate(view->Template_LeftItem->GetGameObject(), &parent);
        made.SetActive(true);
        RefineLeftCell& cell = made.GetOrAddComponent<RefineLeftCell>();
        cell.Bind();
        cell.index = item->index;
        cell.toggle->group = view->Grid_Left;
        view->Grid_Left->Register(*cell.toggle);
        // The listener keeps the index by value and looks the item up when it fires, so it does
        // not hold on to the item object.
        const std::int32_t index = item->index;
        cell.toggle->onValueChanged.AddListener([this, index](bool on) {
            if (!on || quiet_) return;
            SelectIndex(index);
            // The sacrifices on offer depend on the chosen item, so an open list is filled again
            // after the selection.
            if (RefineView* shown = View(); shown && Shown(shown->Panel_List_Item_Cost)) FillSacrificeList();
        });
        ItemCellView& itemCell = RefineView::CellOn(*cell.itemCell);
        itemCell.UpdateItemCellView(item);
        if (itemCell.imgSelect.Get()) itemCell.imgSelect->GetGameObject().SetActive(false);
        SetTextOf(cell.Text_Name, ColouredName(item));
        const NewItemPo* po = ItemRow(item->itemId);
        SetTextOf(cell.Text_Level, (po ? po->GetLegendLevel() : std::string{}) + "级");
        Dic_Index_Toggle[index] = cell.toggle;
        view->List_LeftItem.push_back(&cell);
        if (curIndex == kNoneChosen) fallback = index;
    }
    if (curItemVO) {
        // Selecting by index lets DrawRight replace curItemVO with the object from the new list.
        // If the item has left the list, the first row is chosen and curItemVO changes to that
        // one, which is why it is read again below.
        SelectIndex(curItemVO->index);
        if (curItemVO)
            if (const auto it = Dic_Index_Toggle.find(curItemVO->index); it != Dic_Index_Toggle.end()) {
                // The right side is already drawn; muting the listener ticks the row without
                // selecting the item a second time.
                quiet_ = true;
                it->second->SetIsOn(true);
                quiet_ = false;
            }
    } else {
        SelectIndex(fallback);
    }
    RedPoints();
}

// Selects the item with this cell index, or falls back to the first item. BuildList must have
// filled the two maps from the current list.
void RefineMediator::SelectIndex(std::int32_t index) {
    if (Dic_Index_ItemVo.count(index)) {
        curIndex = index;
        DrawRight(true);
        return;
    }
    // Not in the list: the first item's cell is turned on, which selects that item.
    if (List_ItemVO_Left.empty()) return;
    const std::int32_t first = List_ItemVO_Left.front()->index;
    if (const auto it = Dic_Index_Toggle.find(first); it != Dic_Index_Toggle.end()) {
        // A toggle that is already on would not report a change, so the item is selected directly.
        // The recursion ends after one step, because the first item of a non-empty list is in the
        // map.
        if (it->second->IsOn()) {
            SelectIndex(first);
        } else {
            it->second->SetIsOn(true);
        }
    }
}

// Loads the current item from curIndex and fills the right side, emptying it when the index has no
// item. Any chosen sacrifice is dropped. OnRefined passes false for withStrip so that the strip
// still shows the range of the old level while the highlight runs.
void RefineMediator::DrawRight(bool withStrip) {
    RefineView* view = View();
    if (!view) return;
    const auto found = Dic_Index_ItemVo.find(curIndex);
    if (!List_ItemVO_Left.empty() && found != Dic_Index_ItemVo.end()) {
        curItemVO = found->second;
        curItemPo = ItemRow(curItemVO->itemId);
        // The row describes the next step: an item at level 3 takes cost, quality and role level
        // from row 4. At the top level there is no next row, so the uses below test for null.
        mAffinagePo = StaticDataManager::Instance().GetStaticData<AffinagePo>(curItemVO->refineLv + 1);
        ItemCellView& target = RefineView::CellOn(*view->Item_Target);
        target.UpdateItemCellView(curItemVO);
        SetTextOf(view->Text_SelectedItemName, ColouredName(curItemVO));
        SetTextOf(view->Text_Power, PowerText(curItemVO));
        SetTextOf(view->Text_RefineLv, Format("Refine_qzdjj", {std::to_string(curItemVO->refineLv)}));
        // The raise is kept as a fraction and shown as a percentage: 0.125 becomes "12.5".
        SetTextOf(view->Text_UpAttr,
                Format("Refine_sxtg", {General(RefineProxy::GetPropertyRaise(curItemVO->refineLv) * 100)}));
        std::string kind;
        if (curItemPo)
            kind = curItemPo->subType == 1 ? Util_ZAD::GetNameByCareer(curItemPo->career)
                                           : Util_ZAD::GetNameBySlot(curItemPo->subType);
        SetTextOf(view->Text_rule_1,
                Format("Refine_qfryjjysd",
                       {curItemPo ? curItemPo->GetLegendLevel() : std::string{},
                        mAffinagePo ? ColorUtil::GetQualityDescByItemQuality(mAffinagePo->needQuality)
                                    : std::string{},
                        kind}));
        ButtonLook(view->Btn_OneKey, view->Img_OneKey, true);
        ButtonLook(view->Btn_Refine, view->Img_Refine, true);
    } else {
        curItemVO = nullptr;
        curItemPo = nullptr;
        mAffinagePo = nullptr;
        RefineView::CellOn(*view->Item_Cost).EmptyItemCell();
        RefineView::CellOn(*view->Item_Target).EmptyItemCell();
        for (host::Text* text : {view->Text_Power, view->Text_RefineLv, view->Text_rule_1, view->Text_rule_2,
                                 view->Text_UpAttr, view->Text_Upgrude_Num, view->Text_SelectedItemName})
            SetTextOf(text, "");
        ButtonLook(view->Btn_OneKey, view->Img_OneKey, false);
        ButtonLook(view->Btn_Refine, view->Img_Refine, false);
    }
    // The protection item.
    ItemID_UpgradeItem = 0;
    if (const SystemParamPo* param =
            StaticDataManager::Instance().GetStaticData<SystemParamPo>(kProtectionParam)) {
        const std::string& text = param->param;
        std::from_chars(text.data(), text.data() + text.size(), ItemID_UpgradeItem);
    }
    const std::int32_t held = Held(ItemID_UpgradeItem);
    RefineView::CellOn(*view->Item_Upgrade).UpdateItemCellView(ItemID_UpgradeItem);
    SetShown(view->Btn_Add_2, held <= 0);
    SetShown(view->Image_ItemMask, held <= 0);
    // Three held reads "3/1"; with none, the 0 is coloured and "/1" follows in the normal colour.
    SetTextOf(view->Text_Upgrude_Num,
            held > 0 ? std::to_string(held) + "/1" : "<color=#e0193e>" + std::to_string(held) + "</color>/1");
    if (withStrip) DrawStrip();
    // The old sacrifice was picked for the former item or level and may not fit the new one.
    // DrawSacrifice also writes the prompt text again, so it comes after the item fields are set.
    itemVO_Cost = nullptr;
    DrawSacrifice();
    if (curItemVO)
        Say("refining: item " + std::to_string(curItemVO->index) + " at refine level " +
            std::to_string(curItemVO->refineLv) + " is shown, " + view->Text_UpAttr->text);
}

// Shows one of two states. With no sacrifice, the add button and the prompt appear and the one-key
// button offers to put one in; with a sacrifice, the cost appears and the same button takes it out
// again.
void RefineMediator::DrawSacrifice() {
    RefineView* view = View();
    if (!view) return;
    if (!itemVO_Cost) {
        RefineView::CellOn(*view->Item_Cost).EmptyItemCell();
        SetShown(view->Text_CostNum, false);
        SetShown(view->Btn_Add_1, true);
        SetTextOf(view->Text_OneKey, Text("Refine_yjfr"));
        DrawPrompt();
        return;
    }
    ItemCellView& cost = RefineView::CellOn(*view->Item_Cost);
    cost.UpdateItemCellView(itemVO_Cost);
    if (cost.imgSelect.Get()) cost.imgSelect->GetGameObject().SetActive(false);
    SetTextOf(view->Text_rule_2, "");
    SetShown(view->Text_CostNum, true);
    SetTextOf(view->Text_CostNum, std::to_string(mAffinagePo ? mAffinagePo->cost : 0));
    SetShown(view->Btn_Add_1, false);
    host::Transform& money = view->Image_Money->GetGameObject().GetTransform();
    const glm::vec3 at = money.LocalPosition();
    // The icon sits beside the centred number: half the text's width plus 20, so a width of 60
    // puts it at x 50. The cost text has to be set first, as the width is measured from it.
    money.SetLocalPosition({view->Text_CostNum->PreferredWidth() * 0.5f + 20, at.y, at.z});
    SetTextOf(view->Text_OneKey, Text("Refine_qc"));
}

void RefineMediator::DrawPrompt() {
    RefineView* view = View();
    if (!view) return;
    const std::string prompt = Text("Refine_dqdjjlsbhdjbhxj");
    if (!curItemVO) {
        SetTextOf(view->Text_rule_2, prompt);
        return;
    }
    const std::int32_t level = curItemVO->refineLv;
    // The prompt needs an empty sacrifice slot and either level 0, 3 or 6 or protection switched
    // on. At level 4 it is hidden, and turning protection on brings it up.
    const bool shown = !itemVO_Cost && (level == 0 || level == 3 || level == 6 || upgradeOn);
    SetTextOf(view->Text_rule_2, shown ? prompt : "");
}

// Changes the local choice and its texts; nothing is sent. OnRefineButton reads the flag when a
// refine is asked.
void RefineMediator::OnProtectionToggle() {
    RefineView* view = View();
    if (!view) return;
    upgradeOn = !upgradeOn;
    SetShown(view->Image_Upgrade, upgradeOn);
    SetTextOf(view->Text_Refine, Text(upgradeOn ? "Refine_hhjl" : "Refine_jl"));
    DrawPrompt();
}

// The unworn items that may be sacrificed: the current item's level and slot, and the quality the
// next refine level needs. The result can contain the current item itself, so callers that offer
// or pick from it skip that one. Without a next row the list is empty.
std::vector<ItemVOPtr> RefineMediator::Candidates() const {
    const ItemProxy* items = ItemProxy::Current();
    if (!items || !curItemVO || !curItemPo || !mAffinagePo) return {};
    return items->GetUnEquipByLevelAndQualityAndPosition(curItemPo->lv, mAffinagePo->needQuality,
                                                         curItemPo->subType, 0);
}

bool RefineMediator::IsRefineMax() const {
    const std::vector<AffinagePo>& rows = StaticDataManager::Instance().GetStaticData<AffinagePo>();
    // Compares with the last row, which relies on the table ending with its highest level. Without
    // an item or rows the answer is false.
    return curItemVO && !rows.empty() && rows.back().affinageLevel == curItemVO->refineLv;
}

void RefineMediator::OnOneKey() {
    if (isPlayTeXiao || !View()) return;
    // A second press undoes the first: a sacrifice already in the slot is taken out and nothing
    // else happens.
    if (itemVO_Cost) {
        itemVO_Cost = nullptr;
        DrawSacrifice();
        return;
    }
    if (IsRefineMax()) {
        PopTips::ShowPopTips(Text("Refine_dqzbyjddzdjldj"));
        return;
    }
    const std::vector<ItemVOPtr> candidates = Candidates();
    ItemVOPtr chosen;
    if (!candidates.empty()) {
        // The item being refined may head the list, and then the second entry is used. With
        // candidates current, B, C the choice is B; with the current item alone there is none and
        // a tip is shown.
        if (candidates.front() != curItemVO)
            chosen = candidates.front();
        else if (candidates.size() > 1)
            chosen = candidates[1];
    }
    if (!chosen) {
        PopTips::ShowPopTips(Text("Refine_myfhbzdzb"));
        return;
    }
    itemVO_Cost = chosen;
    DrawSacrifice();
    Say("refining: sacrifice " + std::to_string(chosen->index) + " is put in");
}

void RefineMediator::OnAddSacrifice() {
    RefineView* view = View();
    if (!view) return;
    if (!curItemPo) {
        PopTips::ShowPopTips(Text("Refine_qxzyjldzb"));
        return;
    }
    SetShown(view->Panel_List_Item_Cost, true);
    FillSacrificeList();
    // The ticks follow the chosen sacrifice while the list is shown.
    std::weak_ptr<RefineMediator*> self = self_;
    // The weak reference is passed as a parameter, which is copied into the coroutine's frame. A
    // capture would live in the temporary lambda, which is gone by the time the first wait ends.
    view->StartCoroutine([](std::weak_ptr<RefineMediator*> owner) -> host::Task {
        co_await host::WaitForSeconds{1};
        while (true) {
            const auto live = owner.lock();
            RefineView* shown = live && *live ? (*live)->View() : nullptr;
            // Hiding the list or losing the view ends the loop; opening the list starts a new one.
            if (!shown || !Shown(shown->Panel_List_Item_Cost)) co_return;
            for (RefineCostCell* cell : shown->List_Item_Cost) {
                const bool chosen = (*live)->itemVO_Cost && (*live)->itemVO_Cost->index == cell->index;
                SetShown(cell->Check, chosen);
                SetShown(cell->Button_Selected, !chosen);
            }
            co_await host::WaitForSeconds{0.1};
        }
    }(self));
}

// Rebuilds the rows of the sacrifice list from the current candidates. The old rows lose their
// click handlers before they are destroyed, and the pointers to them are cleared before new ones
// are added.
void RefineMediator::FillSacrificeList() {
    RefineView* view = View();
    if (!view) return;
    for (RefineCostCell* cell : view->List_Item_Cost) {
        cell->Button_Selected->onClick.RemoveAllListeners();
        cell->GetGameObject().SetActive(false);
        host::Engine::Destroy(cell->GetGameObject());
    }
    view->List_Item_Cost.clear();
    host::GameObject& parent = view->Grid_List_Item_Cost->GetGameObject();
    for (const ItemVOPtr& item : Candidates()) {
        // An item cannot be its own sacrifice.
        if (item == curItemVO) continue;
        host::GameObject& made =
            host::GameObject::Instantiate(view->Template_Panel_List_Item_Cost->GetGameObject(), &parent);
        made.SetActive(true);
        RefineCostCell& cell = made.GetOrAddComponent<RefineCostCell>();
        cell.Bind();
        cell.index = item->index;
        RefineView::CellOn(*cell.itemCell).UpdateItemCellView(item);
        SetTextOf(cell.Text_Name, ColouredName(item));
        SetTextOf(cell.FightNum, PowerText(item));
        const bool chosen = itemVO_Cost && itemVO_Cost->index == item->index;
        SetShown(cell.Check, chosen);
        SetShown(cell.Button_Selected, !chosen);
        SetShown(cell.select, false);
        const std::int32_t index = item->index;
        // The handler carries the cell index, and ChooseSacrifice looks that index up among the
        // candidates at the time of the click.
        BindButton(cell.Button_Selected, self_, [index](RefineMediator& m) { m.ChooseSacrifice(index); });
        view->List_Item_Cost.push_back(&cell);
    }
}

void RefineMediator::ChooseSacrifice(std::int32_t index) {
    RefineView* view = View();
    if (!view) return;
    // At the top level there is nothing left to raise, so the choice is refused before any tick
    // moves.
    if (IsRefineMax()) {
        PopTips::ShowPopTips(Text("Refine_dqzbyjddzdjldj"));
        return;
    }
    ItemVOPtr chosen;
    for (RefineCostCell* cell : view->List_Item_Cost) {
        const bool mine = cell->index == index;
        SetShown(cell->Check, mine);
        SetShown(cell->Button_Selected, !mine);
    }
    // The item may have left the bag since the row was made. In that case the former sacrifice
    // stays, and the loop started by OnAddSacrifice sets the ticks from it again.
    for (const ItemVOPtr& item : Candidates())
        if (item->index == index) chosen = item;
    if (!chosen) return;
    itemVO_Cost = chosen;
    DrawSacrifice();
    Say("refining: sacrifice " + std::to_string(index) + " is chosen");
}

// Opens the ways to get one protection item, using the id that DrawRight last read.
void RefineMediator::OnProtectionAdd() { Util_ZAD::SHOW_GET_WAY_VIEW(ItemID_UpgradeItem, 1); }

void RefineMediator::OnTipsButton() {
    RefineView* view = View();
    if (!view) return;
    SetShown(view->Panel_Tips, true);
    const std::vector<AffinagePo>& rows = StaticDataManager::Instance().GetStaticData<AffinagePo>();
    // Text lines and table rows are paired by position and the shorter list ends the loop; surplus
    // texts keep what they had.
    for (std::size_t i = 0; i < view->List_Text_Tips.size() && i < rows.size(); ++i)
        SetTextOf(
            view->List_Text_Tips[i],
            std::to_string(rows[i].affinageLevel) + Text("Parcel_Level") + "   " + rows[i].name + "  " +
                Format("Refine_sxtg", {General(RefineProxy::GetPropertyRaise(rows[i].affinageLevel) * 100)}));
}

// Checks the conditions in turn and shows a tip for the first one that fails: top level,
// protection item, copper, sacrifice, role level. Nothing is changed here when they pass; the
// level and the slot change when OnRefined gets the result.
void RefineMediator::OnRefineButton() {
    if (isPlayTeXiao || !View() || !curItemVO) return;
    if (IsRefineMax()) {
        PopTips::ShowPopTips(Text("Refine_dqzbyjddzdjldj"));
        return;
    }
    if (upgradeOn && Held(ItemID_UpgradeItem) <= 0) {
        PopTips::ShowPopTips(Text("Tovan_tovandjbz"));
        return;
    }
    // Without a next row the cost counts as 0, and the needed role level below does too.
    const std::int32_t cost = mAffinagePo ? mAffinagePo->cost : 0;
    if (Copper() < cost) {
        PopTips::ShowPopTips(Text("Refine_tbbz"));
        return;
    }
    if (!itemVO_Cost) {
        PopTips::ShowPopTips(Text("Refine_qfrxhdzb"));
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t needLevel = mAffinagePo ? mAffinagePo->needLevel : 0;
    if (!role || role->roleBaseInfo().level < needLevel) {
        PopTips::ShowPopTips(Format("Refine_djbzjwfts", {std::to_string(needLevel)}));
        return;
    }
    // The request names the protection item by its cell, not by its item id; 0 stands for refining
    // without protection.
    std::int32_t protection = 0;
    if (upgradeOn)
        if (const ItemProxy* items = ItemProxy::Current())
            if (const ItemVOPtr held = items->GetItemById(ItemID_UpgradeItem)) protection = held->index;
    // RefineCommond reads these three by position, so their order has to stay item, sacrifice,
    // protection.
    SendNotification(N::CMD_ITEM_REFINE_IN,
                     std::vector<std::int32_t>{curItemVO->index, itemVO_Cost->index, protection});
}

// Takes the level after the attempt, stores it in the item and prepares the highlight run. The
// message for success or failure waits until the run has ended.
void RefineMediator::OnRefined(std::int32_t level) {
    RefineView* view = View();
    if (!curItemVO || !view) return;
    itemVO_Cost = nullptr;
    RefineView::CellOn(*view->Item_Cost).EmptyItemCell();
    isPlayTeXiao = true;
    newRefineLevel = level;
    curInfo = nullptr;
    playTeXiaoList.clear();
    // Read before the item is overwritten below; both the failure test and the list of levels to
    // run over need the old value.
    const std::int32_t old = curItemVO->refineLv;
    // An unchanged or lower level is a failure: 4 to 4 and 4 to 3 fail, 4 to 5 succeeds.
    isFail = old >= level;
    curItemVO->refineLv = level;
    DrawRight(false);
    for (std::size_t i = 0; i < view->levelList.size(); ++i) {
        RefineLevelInfo* cell = view->levelList[i];
        // The run covers at most four cells, none above the level aimed for. With levels 3 to 7 on
        // the strip and an old level of 4, the cells are 3, 4 and 5.
        if (playTeXiaoList.size() >= 4 || cell->level > old + 1) continue;
        playTeXiaoList.push_back(cell);
        // If the first cell is lit, the run starts from it and the next tick lights the second.
        // Otherwise the index starts at -1, so that the first tick lights the first cell.
        if (i == 0 && Shown(cell->image))
            curInfo = cell;
        else
            SetShown(cell->image, false);
    }
    playTeXiaoListCount = playTeXiaoList.size();
    curTeXiaoIndex = curInfo ? 0 : -1;
    curRound = 0;
    Say("refining: the result is level " + std::to_string(level) + ", the highlight runs over " +
        std::to_string(playTeXiaoListCount) + " levels");
    StopTimer();
    if (playTeXiaoList.empty()) {
        // Nothing to run the highlight over: straight to the result.
        curRound = 2;
        curTeXiaoIndex = 0;
        OnTeXiaoTick();
    } else {
        teXiaoTimer = TimerController::Instance().createTimer(0.05f, 0);
        // The timer holds a weak reference, so a tick that comes after the mediator is gone does
        // nothing.
        std::weak_ptr<RefineMediator*> self = self_;
        teXiaoTimer->addTimerEventListener([self](Timer&) {
            if (const auto live = self.lock(); live && *live) (*live)->OnTeXiaoTick();
        });
        teXiaoTimer->start();
    }
    // The sacrifice is spent and the next level may need another quality, so an open list is
    // filled again.
    if (Shown(view->Panel_List_Item_Cost)) FillSacrificeList();
}

// May be called with no timer, and is also called from inside the timer's own tick. Clearing the
// pointer last makes a repeated call harmless.
void RefineMediator::StopTimer() {
    if (!teXiaoTimer) return;
    teXiaoTimer->stop();
    TimerController::Instance().deleteTimer(teXiaoTimer);
    teXiaoTimer.reset();
}

void RefineMediator::OnTeXiaoTick() {
    RefineView* view = View();
    if (!view || !isPlayTeXiao) return;
    const auto count = static_cast<std::int32_t>(playTeXiaoList.size());
    // Wrapping at the end of the list counts a round. Three cells starting from the first take two
    // ticks, then three, then three, and the ninth tick ends the run, about 0.45 seconds in all.
    if (++curTeXiaoIndex >= count) {
        curTeXiaoIndex = 0;
        ++curRound;
    }
    if (curRound <= 2 && count > 0) {
        if (curInfo) SetShown(curInfo->image, false);
        curInfo = playTeXiaoList[static_cast<std::size_t>(curTeXiaoIndex)];
        SetShown(curInfo->image, true);
        return;
    }
    // The highlight passes through rounds 0, 1 and 2; reaching round 3 shows the result.
    if (curRound < 3) return;
    StopTimer();
    PopTips::ShowPopTips(Text(isFail ? "Refine_jlsb" : "Refine_jlcg"));
    for (RefineLevelInfo* cell : playTeXiaoList) {
        // The light ends on the cell of the new level, wherever the run stopped. If none of the
        // cells has that level, curInfo stays at the last one lit and the effect plays there.
        const bool reached = cell->level == newRefineLevel;
        SetShown(cell->image, reached);
        if (reached) curInfo = cell;
    }
    Play("JL_01", curInfo ? static_cast<host::Component*>(curInfo) : view->gb_content, {0, 2, 0});
    std::weak_ptr<RefineMediator*> self = self_;
    // isPlayTeXiao stays set during this second, which keeps the two buttons blocked until
    // EndAnimation or the milestone steps clear it.
    StartOnKit([](std::weak_ptr<RefineMediator*> owner) -> host::Task {
        co_await host::WaitForSeconds{1};
        if (const auto live = owner.lock(); live && *live) (*live)->EndAnimation();
    }(self));
}

// f and g are the levels of the strip's first and second last cells, n the new level. On a strip
// of 3 to 7, reaching 6 gives 6 and reaching 5 gives 0. Falling from 7 to 6 gives 0 as well, since
// that strip starts at 6.
std::int32_t RefineMediator::MilestoneOf(std::int32_t f, std::int32_t g, std::int32_t n) {
    if (f == 0 && g == 3 && n == 3) return 3;
    if (f == 3 && g == 6 && n == 6) return 6;
    if (f == 6 && g == 9 && n == 9) return 9;
    return 0;
}

void RefineMediator::EndAnimation() {
    RefineView* view = View();
    if (!view) return;
    const std::int32_t f = view->levelList[0] ? view->levelList[0]->level : 0;
    // The strip needs at least two cells here. It has to be read before BuildList, which redraws
    // it for the new level and would hide that a range was completed.
    const std::int32_t g = view->levelList[view->levelList.size() - 2]->level;
    if (const std::int32_t milestone = MilestoneOf(f, g, newRefineLevel)) {
        Milestone(milestone);
        return;
    }
    BuildList();
    isPlayTeXiao = false;
}

// Plays the longer animation for a completed range: a first effect, the effect of the level
// reached and, below 9, a turn of the wheel to the next range. isPlayTeXiao stays set until the
// last stage, where BuildList draws the new state.
void RefineMediator::Milestone(std::int32_t level) {
    RefineView* view = View();
    if (!view) return;
    Say("refining: milestone " + std::to_string(level) + " is reached");
    SortingOverride(*view, true);
    Play("JL_x05", view, {100, 11, 0});
    std::weak_ptr<RefineMediator*> self = self_;
    StartOnKit([](std::weak_ptr<RefineMediator*> owner, std::int32_t milestone) -> host::Task {
        co_await host::WaitForSeconds{1};
        {
            // The braces release the lock before the next wait. Held across it, the lock would
            // keep the pointer cell alive after the mediator had gone, and the next lock would
            // succeed with a dangling pointer.
            const auto live = owner.lock();
            RefineView* shown = live && *live ? (*live)->View() : nullptr;
            if (!shown) co_return;
            SortingOverride(*shown, false);
            Play(milestone == 9   ? "JL_04"
                 : milestone == 6 ? "JL_03"
                                  : "JL_02",
                 shown->gb_content, {253, 137, 0});
        }
        co_await host::WaitForSeconds{1.5};
        const auto live = owner.lock();
        RefineView* shown = live && *live ? (*live)->View() : nullptr;
        if (!shown) co_return;
        RefineMediator& self = **live;
        // No range follows level 9, so the wheel is not turned and the list is rebuilt at once.
        if (milestone == 9) {
            self.isPlayTeXiao = false;
            self.BuildList();
            co_return;
        }
        SetShown(shown->gb_turnTeXiao, true);
        SetShown(shown->gb_turnTeXiao1, true);
        // The wheel replaces the flat strip for the turn. Its cells still hold the old range and
        // the levels after it, as DrawStrip has not run since the refine.
        SetShown(shown->gb_levelListPanel, false);
        SetShown(shown->gb_teXiaoPanel, true);
        host::Transform& wheel = shown->gb_teXiaoPanel->GetGameObject().GetTransform();
        const std::weak_ptr<RefineMediator*> after = owner;
        std::shared_ptr<host::Tween> turn =
            host::Tweens::Rotate(wheel, wheel.EulerAngles() + glm::vec3(0, 0, 107), 1);
        // The handler is set before the tween starts and holds its own weak reference, because the
        // coroutine's frame is gone when the turn completes.
        turn->OnComplete([after] {
            const auto again = after.lock();
            RefineView* turned = again && *again ? (*again)->View() : nullptr;
            if (!turned) return;
            RefineMediator& mediator = **again;
            // The strip is drawn for the new range while it is still hidden, then shown in place
            // of the wheel.
            mediator.DrawStrip();
            SetShown(turned->gb_levelListPanel, true);
            SetShown(turned->gb_teXiaoPanel, false);
            // The next turn adds to the wheel's present angle, so it goes back to zero while
            // hidden.
            turned->gb_teXiaoPanel->GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, 0});
            SetShown(turned->gb_turnTeXiao, false);
            SetShown(turned->gb_turnTeXiao1, false);
            mediator.isPlayTeXiao = false;
            mediator.BuildList();
            SortingOverride(*turned, true);
            Play("JL_x04", turned, {100, 11, 0});
            StartOnKit([](std::weak_ptr<RefineMediator*> last) -> host::Task {
                // The canvas override covers the closing effect for half a second. The view may be
                // gone by then, so it is looked up again.
                co_await host::WaitForSeconds{0.5};
                if (const auto held = last.lock(); held && *held && (*held)->View())
                    SortingOverride(*(*held)->View(), false);
            }(after));
        });
        host::TweenManager::Instance().Start(turn);
    }(self, level));
}

// Chooses the range of levels for the flat strip and fills the turning wheel from the same
// starting level. Levels up to 2 show rows up to 4, levels 3 to 5 show rows 3 to 7, and higher
// ones show rows from 6 on. An item at level 4 thus gets a strip from 3 to 7.
void RefineMediator::DrawStrip() {
    RefineView* view = View();
    if (!view) return;
    const std::vector<AffinagePo>& rows = StaticDataManager::Instance().GetStaticData<AffinagePo>();
    if (rows.empty()) return;
    std::vector<const AffinagePo*> strip;
    std::int32_t w = 0;
    const std::int32_t level = curItemVO ? curItemVO->refineLv : 0;
    for (const AffinagePo& row : rows) {
        // Without an item all rows are collected; the fill loop below stops at the number of
        // cells.
        if (!curItemVO) {
            strip.push_back(&row);
        } else if (level <= 2) {
            if (row.affinageLevel <= 4) strip.push_back(&row);
        } else if (level <= 5) {
            w = 3;
            if (row.affinageLevel >= 3 && row.affinageLevel <= 7) strip.push_back(&row);
        } else {
            w = 6;
            if (row.affinageLevel >= 6) strip.push_back(&row);
        }
    }
    while (strip.size() < RefineView::kStrip) strip.push_back(&rows.front());
    std::vector<const AffinagePo*> wheel;
    for (const AffinagePo& row : rows)
        if (row.affinageLevel >= w && wheel.size() < strip.size() + 3) wheel.push_back(&row);
    while (wheel.size() < RefineView::kWheel) wheel.push_back(&rows.front());
    SetShown(view->gb_teXiaoPanel, false);
    const auto fill = [&](RefineLevelInfo* cell, const AffinagePo& row) {
        cell->level = row.affinageLevel;
        SetTextOf(cell->text, row.name);
        // With no current item no cell is lit.
        SetShown(cell->image, curItemVO && curItemVO->refineLv == row.affinageLevel);
    };
    for (std::size_t i = 0; i < view->levelList.size() && i < strip.size(); ++i)
        fill(view->levelList[i], *strip[i]);
    for (std::size_t i = 0; i < view->teXiaoList.size() && i < wheel.size(); ++i)
        fill(view->teXiaoList[i], *wheel[i]);
}

// Refreshes the marks on the worn tab and on the left rows. A row whose index is no longer in the
// map gets no mark.
void RefineMediator::RedPoints() {
    RefineView* view = View();
    ItemProxy* items = ItemProxy::Current();
    if (!view || !items) return;
    SetShown(view->Image_equipRedPoint, items->IsCanRefineAtRoleEquip(nullptr));
    for (RefineLeftCell* cell : view->List_LeftItem) {
        const auto it = Dic_Index_ItemVo.find(cell->index);
        SetShown(cell->RedPoint, it != Dic_Index_ItemVo.end() && items->IsCanRefineAtRoleEquip(it->second.get()));
    }
}

// The rows themselves are left alone; they change at the next BuildList.
void RefineMediator::OnItemsChanged() {
    if (View()) RedPoints();
}

void RefineMediator::Say(const std::string& line) const { host::UserLines::Say(line); }
