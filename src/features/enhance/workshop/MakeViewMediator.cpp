/*
 * Drives the making panel, from choosing a recipe to showing the made item. OnOpen binds the panel
 * when none is held, takes career and level from the role, and calls DrawLeftPanel, which switches
 * on one recipe toggle; that toggle's listener calls DrawRightPanel. DrawRightPanel stores the
 * recipe, its materials and the advanced item, and the cost checks, the make button and the item
 * updates work from these members. OnMakeButton checks materials and copper and passes to Buy,
 * which sends the request; OnSuccess later shows the result. The drop-downs change career or level
 * and start again at DrawLeftPanel.
 */
#include "features/enhance/workshop/MakeViewMediator.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/EnhanceBodies.h"
#include "features/enhance/EnhanceItemCell.h"
#include "features/enhance/workshop/MakeView.h"
#include "features/enhance/workshop/MakeViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/Transform.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

constexpr int kNoviceOpen = 233;
constexpr int kNoviceSecondRecipe = 234;

// Without an item proxy the player counts as holding nothing, so costs show as short instead of
// failing.
std::int32_t Held(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

// An item cell showing the item's frame and icon.
void DrawCell(host::Image* image, std::int32_t itemId) {
    if (image) EnhanceItemCell::On(image->GetGameObject()).UpdateItemCellView(itemId);
}

// An item cell showing an item the player holds.
void DrawCell(host::Image* image, const ItemVOPtr& item) {
    if (image) EnhanceItemCell::Draw(EnhanceItemCell::On(image->GetGameObject()), item);
}

// Colours just the held number, and only when it is short: 2 of 5 gives a coloured 2 followed by
// /5, while 5 of 5 stays plain.
std::string HaveNeed(std::int32_t have, std::int32_t need) {
    const std::string held = std::to_string(have);
    return (have < need ? Util_ZAD::SetStringColor(held, "ca0f31") : held) + "/" + std::to_string(need);
}

std::string ItemName(std::int32_t itemId) {
    return KitLite::GetItemName(StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId), nullptr);
}

RoleInfoProxy* Role() { return RoleInfoProxy::Current(); }

}  // namespace

MakeViewMediator::MakeViewMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<MakeView>(MakeView::kAssetName);
}

MakeViewMediator::~MakeViewMediator() {
    // The panel may outlive the facade (at shutdown): its widgets must not call back into it.
    MakeView* view = View();
    if (!view) return;
    for (RecipeToggle& recipe : view->left.List_Toggle_Equip)
        if (recipe.toggle) recipe.toggle->onValueChanged.RemoveAllListeners();
    for (host::Toggle* toggle :
         {view->left.Toggle_Profession, view->left.Toggle_EquipLv, view->right.Toggle_Advance})
        if (toggle) toggle->onValueChanged.RemoveAllListeners();
    for (host::Button* button : {view->right.Btn_Preview, view->right.Btn_Make, view->right.Btn_Compare,
                                 view->right.Btn_Close_Compare, view->right.preview.Btn_Close})
        if (button) button->onClick.RemoveAllListeners();
    // These buttons reach the mediator indirectly, through the list's onClickBtn, so their
    // listeners are removed as well.
    for (auto* list : {&view->left.professions.List_Btn, &view->left.levels.List_Btn})
        for (auto& button : *list)
            if (host::Button* live = button.Get()) live->onClick.RemoveAllListeners();
}

host::InterestTable<MakeViewMediator> MakeViewMediator::Interests() {
    using M = MakeViewMediator;
    return {
        {N::MAKEVIEW_OPEN, &M::OnOpen},
        {N::MAKEVIEW_SUCCESS, &M::OnSuccess},
        {N::GET_ITEM_ZAD, &M::OnItemsChanged},
        {N::MAKEVIEW_CURTYPE, &M::OnCurType},
    };
}

// A bound panel may still be hidden by itself or by a parent, so the view's existence alone is not
// enough.
bool MakeViewMediator::Shown() const {
    const MakeView* view = View();
    return view && view->GetGameObject().ActiveInHierarchy();
}

// Must run once per view, because AddListener adds to what is there and a second run would make
// each toggle answer twice. OnOpen ensures this by calling it only when no view is held.
void MakeViewMediator::Bind(MakeView& view) {
    view_ = &view;
    view.BindParts();
    Panel_Left_MakeView& l = view.left;
    Panel_Right_MakeView& r = view.right;
    l.Toggle_Profession->onValueChanged.AddListener([this](bool on) { OnProfessionToggle(on); });
    l.Toggle_EquipLv->onValueChanged.AddListener([this](bool on) { OnLevelToggle(on); });
    // The drop-down reports a row index; ChooseCareer and ChooseLevel turn it into a value through
    // the list's rows.
    l.professions.onClickBtn = [this](int row) { ChooseCareer(row); };
    l.levels.onClickBtn = [this](int row) { ChooseLevel(row); };
    BindButton(r.Btn_Preview, self_, &MakeViewMediator::ShowPreview);
    BindButton(r.Btn_Make, self_, &MakeViewMediator::OnMakeButton);
    r.Toggle_Advance->onValueChanged.AddListener([this](bool on) {
        if (MakeView* live = View())
            SetTextOf(live->right.Text_Btn_Make,
                    LocalizationText::GetText(on ? "EQUIPMAKE_DES04" : "EQUIPMAKE_DES05"));
    });
    // The listener above answers changes, so the label is set once here for the state the switch
    // starts in.
    SetTextOf(r.Text_Btn_Make,
            LocalizationText::GetText(r.Toggle_Advance->IsOn() ? "EQUIPMAKE_DES04" : "EQUIPMAKE_DES05"));
    BindButton(r.Btn_Compare, self_, &MakeViewMediator::OnCompareButton);
    BindButton(r.Btn_Close_Compare, self_, [](MakeViewMediator& m) {
        if (MakeView* live = m.View()) SetShown(live->right.GO_Compare, false);
    });
    BindButton(r.preview.Btn_Close, self_, [](MakeViewMediator& m) {
        if (MakeView* live = m.View()) SetShown(live->right.Panel_Preview, false);
    });
    SetShown(r.GO_Compare, false);
}

void MakeViewMediator::OnOpen(const host::Notification& notification) {
    host::GameObject* const* panel = notification.BodyAs<host::GameObject*>();
    if (!panel || !*panel) return;
    // The view is bound at the first opening, and again when the earlier panel no longer exists.
    // The component is added if the panel lacks it, and the proxy is prepared first because
    // drawing reads its recipe lists.
    if (!View()) {
        MakeView* view = (*panel)->GetComponent<MakeView>();
        if (!view) view = &(*panel)->AddComponent<MakeView>();
        if (!proxy_) proxy_ = MakeViewProxy::Current();
        if (proxy_) proxy_->Init();
        Bind(*view);
    }
    MakeView* view = View();
    // Switching both toggles off closes drop-downs left open from the last time, through the
    // toggles' own listeners.
    view->left.Toggle_Profession->SetIsOn(false);
    view->left.Toggle_EquipLv->SetIsOn(false);
    RoleInfoProxy* role = Role();
    // Each opening goes back to the player's own career and level section, whatever was chosen in
    // the drop-downs before.
    career = role ? role->roleBaseInfo().clan : 0;
    level = getLVSection(career, role ? role->roleBaseInfo().level : 0);
    host::UserLines::Say("make: the making panel is shown (career " + std::to_string(career) + ", level " +
                         std::to_string(level) + ")");
    DrawLeftPanel();
    SendNotification(N::START_DO_NOVICE, std::int32_t{kNoviceOpen});
}

// Walks the table backwards and returns the first level of this career that lies below the role's.
// This is the highest such level as long as the career's rows are in ascending order: with rows at
// 30, 40 and 50, a role at 45 gets 40. When nothing matches, the result is kLowestLevel.
std::int32_t MakeViewMediator::getLVSection(std::int32_t clan, std::int32_t roleLevel) {
    const std::vector<EquipMakePo>& rows = StaticDataManager::Instance().GetStaticData<EquipMakePo>();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->career == clan && it->lv < roleLevel) return it->lv;
    return kLowestLevel;
}

void MakeViewMediator::DrawLeftPanel() {
    MakeView* view = View();
    if (!view || !proxy_) return;
    if (!proxy_->Dic_Clan_Lv_List.count(career)) {
        DebugUtil::log("字典里不存在这个职业：" + std::to_string(career), 2);
        return;
    }
    const std::vector<const EquipMakePo*>* recipes = proxy_->Recipes(career, level);
    // An unknown level is clamped into the allowed range and looked up once more. A level already
    // inside the range is unchanged by this, so the second lookup then fails too and the panel
    // keeps its old content.
    if (!recipes) {
        DebugUtil::log("字典里不存在这个等级：" + std::to_string(level), 2);
        level = std::clamp(level, kLowestLevel, kHighestLevel);
        recipes = proxy_->Recipes(career, level);
        if (!recipes) return;
    }
    // The loop below fills one toggle per recipe and curType indexes the same array, so a list of
    // any other size is not drawn.
    if (recipes->size() != Panel_Left_MakeView::kRecipes) return;
    shown = *recipes;
    Panel_Left_MakeView& l = view->left;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const EquipMakePo* row = shown[i];
        RecipeToggle& parts = l.List_Toggle_Equip[i];
        SetTextOf(parts.Text_Name, row->name);
        // The first possible result supplies the icon; a recipe without results passes item id 0.
        const std::vector<std::int32_t> awards = MakeViewProxy::AwardIds(row->awardItems);
        DrawCell(parts.ItemCellView, awards.empty() ? 0 : awards.front());
        // The toggles are reused for each career and level. Without the removal, a toggle would
        // also draw the recipes it stood for earlier.
        parts.toggle->onValueChanged.RemoveAllListeners();
        parts.toggle->onValueChanged.AddListener([this, row](bool on) {
            if (on && !updating_) DrawRightPanel(row);
        });
    }
    // All toggles go off first, so that switching on the one at curType is a real change and its
    // listener draws the right panel for the new recipe. The flag keeps listeners from drawing
    // during the reset.
    updating_ = true;
    l.mToggleGroup->SetAllTogglesOff();
    updating_ = false;
    l.List_Toggle_Equip[static_cast<std::size_t>(curType)].toggle->SetIsOn(true);
    const CareerPo* careerRow = StaticDataManager::Instance().GetStaticData<CareerPo>(career);
    SetTextOf(l.Text_Profession, careerRow ? careerRow->name : "没有找到这个职业:" + std::to_string(career));
    SetTextOf(l.Text_EquipLv, std::to_string(level) + LocalizationText::GetText("EQUIPMAKE_DES02"));
}

// Stores the recipe's costs in the members that CheckCostEnough_Panel_Right and GetQuickNum read,
// then draws them against the current stock. It also hides the preview list, the made item and the
// comparison, which belong to the previous state of the panel.
void MakeViewMediator::DrawRightPanel(const EquipMakePo* row) {
    MakeView* view = View();
    if (!view || !row) return;
    recipe = row;
    materials = MakeViewProxy::Pairs(row->costItems);
    Panel_Right_MakeView& r = view->right;
    SetShown(r.Item_Preview, false);
    for (std::size_t i = 0; i < r.List_Item.size(); ++i) {
        MaterialCell& cell = r.List_Item[i];
        // Cells beyond the recipe's materials are hidden: with two materials, cells 2 and 3
        // disappear.
        if (i >= materials.size()) {
            SetShown(cell.root, false);
            continue;
        }
        SetShown(cell.root, true);
        // Plain copies: the click below captures the id.
        const std::int32_t itemId = materials[i].first;
        const std::int32_t count = materials[i].second;
        DrawCell(cell.ItemCellView, itemId);
        const std::int32_t have = Held(itemId);
        SetTextOf(cell.Text_Cost, HaveNeed(have, count));
        SetShown(cell.Image_Add, have < count);
        // The cell is reused by the next recipe, so its old click, which captured another item id,
        // has to go first.
        cell.root->onClick.RemoveAllListeners();
        // The missing number is worked out at the click, not now. Holding 2 of 5 asks for 3;
        // holding 7 of 5 gives -2, which is raised to 1.
        cell.root->onClick.AddListener(
            [this, itemId] { Util_ZAD::SHOW_GET_WAY_VIEW(itemId, std::max(1, GetQuickNum(itemId))); });
    }
    const std::vector<ItemPair> advanced = MakeViewProxy::Pairs(row->powerMakeCost);
    // Just the first pair of the advanced cost is used. An empty cost leaves id 0 and count 0, and
    // CheckCostEnough_Panel_Right skips the advanced item for id 0.
    advancedId = advanced.empty() ? 0 : advanced.front().first;
    advancedCount = advanced.empty() ? 0 : advanced.front().second;
    DrawCell(r.Item_Cost.ItemCellView, advancedId);
    r.Item_Cost.root->onClick.RemoveAllListeners();
    r.Item_Cost.root->onClick.AddListener(
        [this] { Util_ZAD::SHOW_GET_WAY_VIEW(advancedId, std::max(1, GetQuickNum(advancedId))); });
    const std::int32_t haveAdvanced = Held(advancedId);
    const bool shortAdvanced = haveAdvanced < advancedCount;
    // Each redraw sets the switch from the stock: holding 1 of 2 turns it off, holding 2 of 2
    // turns it on.
    r.Toggle_Advance->SetIsOn(!shortAdvanced);
    SetTextOf(r.Text_Cost_Item, HaveNeed(haveAdvanced, advancedCount));
    SetShown(r.Item_Cost.Image_Add, shortAdvanced);
    SetShown(r.Panel_Preview, false);
    SetTextOf(r.Text_Cost_Money, std::to_string(row->costMoney));
    SetShown(r.GO_Compare, false);
    std::string line = "make: " + row->name + " needs";
    for (const auto& [itemId, count] : materials)
        line +=
            " " + ItemName(itemId) + " " + std::to_string(Held(itemId)) + "/" + std::to_string(count) + ",";
    line += " " + std::to_string(row->costMoney) + " copper; advanced " + ItemName(advancedId) + " " +
            std::to_string(haveAdvanced) + "/" + std::to_string(advancedCount) +
            (r.Toggle_Advance->IsOn() ? " (on)" : " (off)");
    host::UserLines::Say(line);
    // The guide step belongs to the second recipe, index 1, and is sent only when that toggle is
    // the one switched on.
    if (view->left.List_Toggle_Equip[1].toggle->IsOn())
        SendNotification(N::START_DO_NOVICE, std::int32_t{kNoviceSecondRecipe});
}

// Returns the id of the first item that is short, or nothing when all are covered. The advanced
// item is tested first and only while its switch is on, so turning the switch off lets a make go
// ahead without it.
std::optional<std::int32_t> MakeViewMediator::CheckCostEnough_Panel_Right() const {
    const MakeView* view = View();
    if (view && view->right.Toggle_Advance->IsOn() && advancedId != 0 && Held(advancedId) < advancedCount)
        return advancedId;
    for (const auto& [itemId, count] : materials)
        if (Held(itemId) < count) return itemId;
    return std::nullopt;
}

// Gives need minus held, which is zero or negative when enough is held; callers that need at least
// one raise it themselves. Materials are searched before the advanced item, so an id that is both
// uses the material's count. The advanced item counts only while the switch is on, and an unknown
// id gives 0.
std::int32_t MakeViewMediator::GetQuickNum(std::int32_t itemId) const {
    for (const auto& [id, count] : materials)
        if (id == itemId) return count - Held(itemId);
    const MakeView* view = View();
    if (view && view->right.Toggle_Advance->IsOn() && itemId == advancedId)
        return advancedCount - Held(itemId);
    return 0;
}

void MakeViewMediator::OnMakeButton() {
    if (!recipe) return;
    // Missing items are dealt with before copper: the player is shown where to get the first short
    // item and has to tap again afterwards.
    if (const std::optional<std::int32_t> shortOf = CheckCostEnough_Panel_Right()) {
        Util_ZAD::SHOW_GET_WAY_VIEW(*shortOf, GetQuickNum(*shortOf));
        return;
    }
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // A missing point proxy counts as no copper, so a recipe with a price then leads to the
    // exchange offer.
    const std::int32_t copper = points ? points->getPoint(kCopper) : 0;
    if (copper >= recipe->costMoney) {
        Buy();
        return;
    }
    const std::int32_t gap = recipe->costMoney - copper;
    host::UserLines::Say("make: " + std::to_string(gap) + " copper short, the exchange is offered");
    // The body carries the shortfall and Buy as the step to continue with. With a price of 5000
    // and 3200 copper held, the gap is 1800. The std::function type is spelled out because
    // std::any keeps the exact type, and a bare lambda could not be read back as one.
    SendNotification(N::OPEN_PE_SILVER, std::vector<std::any>{gap, std::function<void()>([this] { Buy(); })});
}

// Can run well after the tap, as the continuation of the copper exchange, so it checks the view,
// recipe and items again rather than relying on OnMakeButton.
void MakeViewMediator::Buy() {
    const MakeView* view = View();
    if (!recipe || !view) return;
    // The order is fixed by MakeViewCommond, which reads the recipe id first and the advanced flag
    // second.
    const std::vector<std::int32_t> values{recipe->id, view->right.Toggle_Advance->IsOn() ? 1 : 0};
    if (const std::optional<std::int32_t> shortOf = CheckCostEnough_Panel_Right()) {
        Util_ZAD::SHOW_GET_WAY_VIEW(*shortOf, GetQuickNum(*shortOf));
        return;
    }
    host::UserLines::Say("make: recipe " + std::to_string(recipe->id) + " (" + recipe->name + ")" +
                         (values[1] ? ", advanced" : "") + " is asked for");
    SendNotification(N::MAKEVIEW_CMD_EQUIP_REBUILD, values);
}

// Takes the bag index of the new item and does nothing while the panel is hidden. The effect is
// started before the item is looked up, so it plays even if the bag has no item at that index.
void MakeViewMediator::OnSuccess(std::int32_t index) {
    MakeView* view = View();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    Panel_Right_MakeView& r = view->right;
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(EffectController::EffectPathFolderOther, "DZ_dazaotexiao",
                            &view->Panel_Right->GetGameObject(), glm::vec3(88, 76, 0), true, 1);
    const ItemProxy* items = ItemProxy::Current();
    ItemVOPtr item = items ? items->GetItemByIndex(index) : nullptr;
    // Without the item there is nothing to draw, so an earlier result is cleared instead of being
    // left to look like the new one.
    if (!item) {
        SetShown(r.Item_Preview, false);
        SetShown(r.GO_Compare, false);
        return;
    }
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
    host::UserLines::Say("make: made " + KitLite::GetItemName(row, item.get()) + " (bag cell " +
                         std::to_string(index) + "), the effect DZ_dazaotexiao plays");
    SetShown(r.Item_Preview, true);
    DrawCell(r.Item_Preview, item);
    RoleInfoProxy* role = Role();
    // The made item stays on show, but no comparison is offered when hasBetterEquip reports true
    // for this equipment type.
    if (role && row && role->hasBetterEquip(row->subType)) return;
    SetShown(r.GO_Compare, true);
    DrawCell(r.Item_Compare, item);
    SetTextOf(r.Text_Name_Compare, KitLite::GetItemName(row, item.get()));
    // Kept for OnCompareButton, which runs later and needs the item's type.
    madeItem = item;
}

void MakeViewMediator::OnCompareButton() {
    if (!madeItem) return;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(madeItem->itemId);
    // The role window is hidden before it is shown again, and the list type is sent last, once the
    // window has been asked to appear. An item without a table row sends type 0.
    SendNotification(N::ROLE_ATTRIBUTE_TAB_HIDE);
    SendNotification(N::ROLE_ATTRIBUTE_TAB_SHOW);
    SendNotification(N::EQUIPMENT_LIST_OPEN_TYPE, row ? row->subType : std::int32_t{0});
    if (MakeView* view = View()) SetShown(view->right.GO_Compare, false);
}

// Rebuilds the preview from the current recipe at each opening: the old cells are destroyed, one
// clone of the template is made per possible result, and the first is selected.
void MakeViewMediator::ShowPreview() {
    MakeView* view = View();
    if (!view || !recipe) return;
    Panel_Right_MakeView& r = view->right;
    Panel_Preview_MakeView& p = r.preview;
    SetShown(r.Panel_Preview, true);
    previewIds = MakeViewProxy::AwardIds(recipe->awardItems);
    // The handles allow for cells that are already gone, for instance together with an earlier
    // panel.
    for (const auto& cell : previewCells)
        if (host::GameObject* object = cell.Get()) host::Engine::Destroy(*object);
    previewCells.clear();
    std::vector<host::Toggle*> toggles;
    for (const std::int32_t itemId : previewIds) {
        host::GameObject& cell =
            host::GameObject::Instantiate(p.Template_Item->GetGameObject(), &p.Grid->GetGameObject());
        host::Template::StripClone(cell);
        cell.SetName("Item" + std::to_string(previewCells.size()));
        // The template is inactive, so its clone has to be switched on.
        cell.SetActive(true);
        previewCells.emplace_back(&cell);
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
        if (host::GameObject* icon = cell.FindChild("ItemCellView"))
            DrawCell(icon->GetComponent<host::Image>(), itemId);
        if (host::GameObject* name = cell.FindChild("Text_Name"))
            SetTextOf(name->GetComponent<host::Text>(),
                    ColorUtil::GetColorStringByQuality(KitLite::GetItemName(row, nullptr),
                                                       row ? row->quality : 0));
        host::Toggle* toggle = cell.GetComponent<host::Toggle>();
        // A clone without a toggle still shows its icon and name but cannot be selected.
        if (!toggle) continue;
        toggle->onValueChanged.RemoveAllListeners();
        toggle->group = p.Grid;
        p.Grid->Register(*toggle);
        // The listener captures the item id and looks up row and view when it runs, so it does not
        // depend on locals of this call.
        toggle->onValueChanged.AddListener([this, itemId](bool on) {
            if (!on) return;
            const NewItemPo* shownRow = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
            const MakeView* live = View();
            if (!shownRow || !live) return;
            PropTip::Show(*shownRow,
                          live->right.preview.TipsRect->GetGameObject().GetComponent<host::RectTransform>());
        });
        toggles.push_back(toggle);
    }
    // Everything is switched off before the first toggle goes on, so its listener runs and the
    // first result's tip opens at once. An empty result list opens no tip.
    p.Grid->SetAllTogglesOff();
    if (!toggles.empty()) toggles.front()->SetIsOn(true);
}

// Shows or hides the list with the toggle and turns the arrow: 0 degrees when open, 180 when
// closed. The rows are filled only on opening.
void MakeViewMediator::OnProfessionToggle(bool on) {
    MakeView* view = View();
    if (!view) return;
    SetShown(view->left.Grid_Profession, on);
    view->left.Rect_Profession->GetGameObject().GetTransform().SetLocalEulerAngles(
        glm::vec3(0, 0, on ? 0 : 180));
    if (on) FillProfessions();
}

void MakeViewMediator::OnLevelToggle(bool on) {
    MakeView* view = View();
    if (!view) return;
    SetShown(view->left.Grid_EquipLevel, on);
    view->left.Rect_EquipLv->GetGameObject().GetTransform().SetLocalEulerAngles(
        glm::vec3(0, 0, on ? 0 : 180));
    // The level rows depend on the role's level, so they are built again at each opening.
    if (on) FillLevels();
}

namespace {

// Reuses the list's buttons in order, clones the first for rows beyond them, binds each button to
// its row once, hides the spare ones and sizes the background to the rows.
template <class Row>
void FillDropDown(DropDownList<Row>& list, const std::function<std::string(const Row&)>& label, float width,
                  float padding) {
    // Without a live first button there is nothing to clone from, and the list stays as it is.
    if (list.List_Btn.empty() || !list.List_Btn.front()) return;
    host::GameObject& background = list.Image_BG->GetGameObject();
    // With one button and four rows this adds Btn_1 to Btn_3. Buttons are never removed, so a
    // shorter list later reuses them.
    while (list.List_Btn.size() < list.rows.size()) {
        host::GameObject& copy =
            host::GameObject::Instantiate(list.List_Btn.front()->GetGameObject(), &background);
        host::Template::StripClone(copy);
        copy.SetName("Btn_" + std::to_string(list.List_Btn.size()));
        list.List_Btn.emplace_back(copy.GetComponent<host::Button>());
    }
    // bound remembers how far earlier calls came, so a button gets its click once. The click
    // captures the index and not the row's value, which lets the rows change afterwards. The list
    // is captured by reference and must outlive the click; it is a member of the view that holds
    // the buttons.
    for (; list.bound < list.List_Btn.size(); ++list.bound) {
        host::Button* button = list.List_Btn[list.bound].Get();
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        const int row = static_cast<int>(list.bound);
        button->onClick.AddListener([&list, row] {
            if (list.onClickBtn) list.onClickBtn(row);
        });
    }
    for (std::size_t i = 0; i < list.List_Btn.size(); ++i) {
        host::Button* button = list.List_Btn[i].Get();
        if (!button) continue;
        button->GetGameObject().SetActive(i < list.rows.size());
        if (i >= list.rows.size()) continue;
        if (host::GameObject* name = button->GetGameObject().FindChild("Text_Name"))
            if (auto* text = name->GetComponent<host::Text>()) text->text = label(list.rows[i]);
    }
    // The row height comes from the grid's cell and spacing, with 40 as the fallback. Four rows at
    // 40 with a padding of 10 make a background 170 high.
    float cell = 40;
    if (const auto* grid = background.GetComponent<host::GridLayoutGroup>())
        cell = grid->CellSize().y + grid->CellSpacing().y;
    if (auto* rect = background.GetComponent<host::RectTransform>())
        rect->SetSizeDelta({width, static_cast<float>(list.rows.size()) * cell + padding});
}

}  // namespace

void MakeViewMediator::FillProfessions() {
    MakeView* view = View();
    if (!view) return;
    Grid_Profession_MakView& list = view->left.professions;
    // The careers come from a static table, so they are collected once, and only those with isOpen
    // equal to 1. The list stores pointers to the table's rows, not copies.
    if (list.rows.empty())
        for (const CareerPo& row : StaticDataManager::Instance().GetStaticData<CareerPo>())
            if (row.isOpen == 1) list.rows.push_back(&row);
    FillDropDown<const CareerPo*>(
        list, [](const CareerPo* const& row) { return row->name; }, 105, 10);
}

void MakeViewMediator::FillLevels() {
    MakeView* view = View();
    if (!view) return;
    Grid_EquipLevel_MakeView& list = view->left.levels;
    // Cleared first, because the role may have gained levels since the last opening and old
    // entries would otherwise remain.
    list.rows.clear();
    RoleInfoProxy* role = Role();
    const std::int32_t roleLevel = role ? role->roleBaseInfo().level : 0;
    // Several recipes share a level, so a level is added only if it is not yet listed. Rows at 30,
    // 30 and 40 give a role at 35 the single entry 30. The order is that of the table, and the
    // career is not considered; DrawLeftPanel handles a level the career lacks.
    for (const EquipMakePo& row : StaticDataManager::Instance().GetStaticData<EquipMakePo>())
        if (row.lv <= roleLevel && std::find(list.rows.begin(), list.rows.end(), row.lv) == list.rows.end())
            list.rows.push_back(row.lv);
    FillDropDown<std::int32_t>(
        list, [](const std::int32_t& lv) { return std::to_string(lv); }, 162.1f, 12);
}

void MakeViewMediator::ChooseCareer(int row) {
    MakeView* view = View();
    // The index comes from a button, so it is checked against the rows before use.
    if (!view || row < 0 || static_cast<std::size_t>(row) >= view->left.professions.rows.size()) return;
    career = view->left.professions.rows[static_cast<std::size_t>(row)]->id;
    // Switching the toggle off closes the drop-down through OnProfessionToggle. The chosen level
    // is kept for the new career.
    view->left.Toggle_Profession->SetIsOn(false);
    DrawLeftPanel();
}

void MakeViewMediator::ChooseLevel(int row) {
    MakeView* view = View();
    if (!view || row < 0 || static_cast<std::size_t>(row) >= view->left.levels.rows.size()) return;
    // The value is copied out of the rows, so later rebuilding of the list does not affect it.
    level = view->left.levels.rows[static_cast<std::size_t>(row)];
    view->left.Toggle_EquipLv->SetIsOn(false);
    DrawLeftPanel();
}

// Redraws only when a changed item is a material or the advanced item of the shown recipe, so
// other bag changes leave the panel and its switch alone. Null entries are skipped.
void MakeViewMediator::OnItemsChanged(const std::vector<ItemVOPtr>& items) {
    if (!View() || !recipe || items.empty()) return;
    const bool concerned = std::any_of(items.begin(), items.end(), [this](const ItemVOPtr& item) {
        if (!item) return false;
        if (item->itemId == advancedId) return true;
        return std::any_of(materials.begin(), materials.end(),
                           [&item](const ItemPair& pair) { return pair.first == item->itemId; });
    });
    if (concerned) DrawRightPanel(recipe);
}

void MakeViewMediator::OnCurType(const host::Notification& notification) {
    const std::optional<std::int32_t> slot = EnhanceBodies::Int(notification);
    if (!slot || *slot < 1 || *slot > 8) return;
    // Slots count from 1 and toggles from 0, so slot 3 selects index 2. The choice is stored even
    // without a visible panel, and the next DrawLeftPanel applies it.
    curType = *slot - 1;
    MakeView* view = View();
    // The toggle is switched right away only if the recipes have been drawn, because its listener
    // then draws the matching right panel.
    if (view && Shown() && shown.size() == Panel_Left_MakeView::kRecipes)
        view->left.List_Toggle_Equip[static_cast<std::size_t>(curType)].toggle->SetIsOn(true);
}
