/*
 * Drives the advancement panel from notifications, toggles and buttons. SelectStage is the hub: it
 * sets mStep, mRoleStepPo and mAdvanvedData, then calls the drawing methods that read them. A null
 * mAdvanvedData means the selected stage is locked, and that one test chooses between activation
 * and washing in the panels, the main button and the reported line. Stages count from 1 and are
 * activated in order, so stage s is entry s - 1 of the proxy's list. The main and confirm buttons
 * only send requests; the new state is drawn when OnStageInfo or OnBagChanged selects the stage
 * again.
 */
#include "features/enhance/advanced/AdvancedViewMediator.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/AdvanvedData.h"
#include "core/records/AttributePo.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/AdvancedViewProxy.h"
#include "features/enhance/EnhanceItemCell.h"
#include "features/enhance/RoleStepPo.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/enhance/advanced/AdvancedView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "role/RoleAttributeType.h"
#include "role/VipProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// kMet colours a worn level that is high enough; kShort colours a level still to be reached and a
// material count below the cost.
constexpr const char* kMet = "17334b";
constexpr const char* kShort = "ca0f31";
constexpr const char* kLevelColour = "0b49a4";

std::string Text(const char* key) { return LocalizationText::GetText(key); }

// Without an item proxy the count is 0, so a cost of one or more reads as short and leads to the
// quick buy instead of a request.
std::int32_t Held(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

// The material of a cost text ("item|count"); none when the text is empty or garbled.
std::optional<StrengthenViewProxy::AttrPair> MaterialOf(const std::string& text) {
    const auto pairs = StrengthenViewProxy::PairsOf(text);
    if (!pairs || pairs->empty()) return std::nullopt;
    // Further pairs in the text are ignored: the panel draws and checks one material for each
    // action.
    return pairs->front();
}

std::string LevelText(std::int32_t level) {
    return KitLite::GetLevelString(level, true) + Text("ADVANCED_LEVEL");
}

// The worn item of each slot, placed by item sub type (the best one when a slot has two).
std::array<ItemVOPtr, AdvancedViewMediator::kSlots> WornBySlot() {
    std::array<ItemVOPtr, AdvancedViewMediator::kSlots> worn{};
    // The best level seen for each slot, from -1 so that an item of level 0 can still take an
    // empty slot. Equal levels keep the item met first: of 30, 45 and 45 the first 45 stays.
    std::array<std::int32_t, AdvancedViewMediator::kSlots> levels{};
    levels.fill(-1);
    ItemProxy* items = ItemProxy::Current();
    if (!items) return worn;
    StaticDataManager& tables = StaticDataManager::Instance();
    for (const ItemVOPtr& item : items->getRoleEquip()) {
        if (!item) continue;
        const NewItemPo* po = tables.GetStaticData<NewItemPo>(item->itemId);
        // Sub types 1 to 8 become indexes 0 to 7. Another value would index outside both arrays,
        // so such an item is skipped, as is one without a table row.
        if (!po || po->subType < 1 || po->subType > AdvancedViewMediator::kSlots) continue;
        const auto at = static_cast<std::size_t>(po->subType - 1);
        if (po->lv > levels[at]) {
            levels[at] = po->lv;
            worn[at] = item;
        }
    }
    return worn;
}

// The -1 for an empty slot or an unknown item is below a required level of 0 or more, so neither
// can pass for a met slot.
std::int32_t LevelOf(const ItemVOPtr& item) {
    if (!item) return -1;
    const NewItemPo* po = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
    return po ? po->lv : -1;
}

// A value in the shortest decimal form.
std::string Shortest(double value) {
    char buffer[32];
    // to_chars writes the fewest digits that read back as the same double: 2.5 stays 2.5, where
    // std::to_string gives 2.500000. The latter serves only if the conversion fails.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

AdvancedViewMediator::AdvancedViewMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<AdvancedView>(AdvancedView::kAssetName);
}

AdvancedViewMediator::~AdvancedViewMediator() {
    // The role window keeps the panel; its widgets must not call back into a mediator that is gone.
    if (AdvancedView* view = View()) {
        for (AdvancedStageToggle& stage : view->List_Toggle)
            if (stage.toggle) stage.toggle->onValueChanged.RemoveAllListeners();
        // mItem is listed because DrawBottom gives it a click handler through
        // SetItemCellViewOnClick. A button bound to this mediator later has to be added here as
        // well.
        for (host::Button* button : {view->Btn_main, view->Btn_Save, view->Btn_Confirm, view->Btn_Cancel,
                                     view->Btn_Close, view->Btn_Mask, view->mItem})
            if (button) button->onClick.RemoveAllListeners();
    }
}

host::InterestTable<AdvancedViewMediator> AdvancedViewMediator::Interests() {
    using M = AdvancedViewMediator;
    // Only OnOpen takes the notification's body. OnStageInfo and OnBagChanged do nothing until a
    // view is bound, while OnEquipmentChanged works without one.
    return {
        {N::ADVANCED_OPEN, &M::OnOpen},
        {N::ADVANCED_CMD_STAGE_INFO, &M::OnStageInfo},
        {N::UPDATE_ROELEQUIPMENT_ITEM, &M::OnEquipmentChanged},
        {N::GET_ITEM_ZAD, &M::OnBagChanged},
    };
}

// The weakest slot decides. With needEquipLv 40, seven items of level 60 and one of 39 give false,
// and so does a single empty slot.
bool AdvancedViewMediator::CheckAction(std::int32_t stage) {
    const RoleStepPo* row = StaticDataManager::Instance().GetStaticData<RoleStepPo>(stage);
    if (!row) return false;
    for (const ItemVOPtr& item : WornBySlot())
        if (!item || LevelOf(item) < row->needEquipLv) return false;
    return true;
}

// Asks for the current proxy because a static method has no mAdvancedViewProxy. Three activated
// stages make it test stage 4, and no proxy makes it test stage 1. Past the last stage the table
// has no row, so the red point goes out.
bool AdvancedViewMediator::ShowRedPoint() {
    const AdvancedViewProxy* advanced = AdvancedViewProxy::Current();
    const auto known = advanced ? advanced->List_Data.size() : 0;
    return CheckAction(static_cast<std::int32_t>(known) + 1);
}

// The length of the list is the progress: three entries mean that stages 1 to 3 are activated.
// Without a proxy it is 0, which makes the stages draw as locked.
std::int32_t AdvancedViewMediator::Activated() const {
    return mAdvancedViewProxy ? static_cast<std::int32_t>(mAdvancedViewProxy->List_Data.size()) : 0;
}

// extra starts at 0 and is handed to VipDetect to fill, so a missing VIP proxy simply grants no
// extra washes.
std::int32_t AdvancedViewMediator::VipExtra() const {
    std::int32_t extra = 0;
    if (VipProxy* vip = host::Registered<VipProxy>()) vip->VipDetect(kVipWashes, extra, false);
    return extra;
}

// A locked stage has no record and counts as 0 washes done. With a VIP extra of 20 and 30 washes
// done, 100 + 20 - 30 leaves 90.
std::int32_t AdvancedViewMediator::RemainingWashes() const {
    return kWashes + VipExtra() - (mAdvanvedData ? mAdvanvedData->mCount : 0);
}

// Called from OnOpen only while no view is bound; running it again on the same view would add the
// toggle listeners a second time. The loop captures this directly, which is why the destructor
// removes those listeners.
void AdvancedViewMediator::Bind(AdvancedView& view) {
    mAdvancedView = &view;
    view.BindParts(StaticDataManager::Instance().GetStaticData<RoleStepPo>().size());
    for (std::size_t i = 0; i < view.List_Toggle.size(); ++i)
        view.List_Toggle[i].toggle->onValueChanged.AddListener([this, i](bool on) {
            // A toggle turning off is ignored, since the one turning on makes the selection. The
            // flag mutes the changes Open causes itself, which would otherwise draw the stage
            // twice.
            if (on && !updatingToggles_) SelectStage(static_cast<std::int32_t>(i) + 1);
        });
    using M = AdvancedViewMediator;
    BindButton(view.Btn_main, self_, &M::OnMainButton);
    BindButton(view.Btn_Save, self_, &M::OnSaveButton);
    BindButton(view.Btn_Confirm, self_, &M::OnConfirmSave);
    for (host::Button* button : {view.Btn_Cancel, view.Btn_Close, view.Btn_Mask})
        BindButton(button, self_, &M::HideConfig);
    SetShown(view.Panel_Config, false);
}

void AdvancedViewMediator::OnOpen(const host::Notification& notification) {
    // The body holds a pointer to the panel's pointer, so both levels are tested before the panel
    // is used.
    host::GameObject* const* panel = notification.BodyAs<host::GameObject*>();
    if (!panel || !*panel) return;
    if (!View()) {
        // A component already on the panel is reused, else one is added. Binding has to come
        // before Open, which returns at once without a view.
        AdvancedView* view = (*panel)->GetComponent<AdvancedView>();
        if (!view) view = &(*panel)->AddComponent<AdvancedView>();
        Bind(*view);
    }
    // Looked up again at each opening for as long as it is still null.
    if (!mAdvancedViewProxy) mAdvancedViewProxy = AdvancedViewProxy::Current();
    host::UserLines::Say("advanced: the advancement panel is shown");
    Open(0);
}

void AdvancedViewMediator::Open(int index) {
    AdvancedView* view = View();
    if (!view || view->List_Toggle.empty()) return;
    // An index outside the list falls back to the first stage: with 10 toggles, both -1 and 10
    // become 0.
    if (index < 0 || static_cast<std::size_t>(index) >= view->List_Toggle.size()) index = 0;
    // The selection is drawn once, here: the toggles report nothing while they are set.
    updatingToggles_ = true;
    view->Left_ToggleGroup->SetAllTogglesOff();
    view->List_Toggle[static_cast<std::size_t>(index)].toggle->SetIsOn(true);
    updatingToggles_ = false;
    SelectStage(index + 1);
    DrawStageList();
    for (host::Image* effect : view->List_Effect_GO) SetShown(effect, false);
    SendNotification(N::START_DO_NOVICE, kNoviceGroup);
}

// Reopening the current stage fetches its record anew, so a stage that has just been activated
// changes from the activation side to the attributes. Open hides the effect images, so they must
// be shown and played after it, not before.
void AdvancedViewMediator::OnStageInfo() {
    AdvancedView* view = View();
    if (!view) return;
    Open(mStep - 1);
    // The list may have grown, which moves the first stage not yet activated, so the red point is
    // worked out again.
    SendNotification(N::ADVANCEDREDPOINT, ShowRedPoint());
    for (host::Image* effect : view->List_Effect_GO) {
        if (!effect) continue;
        SetShown(effect, true);
        if (EffectController* effects = EffectController::instance())
            effects->playEffect(EffectController::EffectPathFolderOther, "JS_jinjie",
                                &effect->GetGameObject(), glm::vec3(0), false, 1);
    }
    host::UserLines::Say("advanced: the effect JS_jinjie plays");
}

// Touches no widget, so the red point is kept current even before the panel's first opening.
void AdvancedViewMediator::OnEquipmentChanged() { SendNotification(N::ADVANCEDREDPOINT, ShowRedPoint()); }

// Goes through SelectStage instead of Open, so the toggles stay as they are, the effects are not
// hidden and the novice notification is not sent again.
void AdvancedViewMediator::OnBagChanged() {
    // Worn items come and go with the bag: the whole right side of the stage is drawn again.
    if (View()) SelectStage(mStep);
}

// An activated stage shows neither lock nor red point. With two stages activated and items good
// enough for stages 3 and 4, both of those show the red point, though only stage 3 can be
// activated next.
void AdvancedViewMediator::DrawStageList() {
    AdvancedView* view = View();
    if (!view) return;
    const std::int32_t activated = Activated();
    for (std::size_t i = 0; i < view->List_Toggle.size(); ++i) {
        const std::int32_t stage = static_cast<std::int32_t>(i) + 1;
        const bool locked = stage > activated;
        SetShown(view->List_Toggle[i].lock, locked);
        SetShown(view->List_Toggle[i].redPoint, locked && CheckAction(stage));
    }
}

// Sets the three selection members before any drawing, because the panels, DrawBottom and SayStage
// read them instead of taking the stage as a parameter. The Roman numeral is shown for an
// activated stage only; a locked one shows the lock image.
void AdvancedViewMediator::SelectStage(std::int32_t stage) {
    AdvancedView* view = View();
    if (!view) return;
    SetTextOf(view->Text_Step01, Util_ZAD::NumToChinese(stage) + Text("ADVANCED_STEP"));
    SetTextOf(view->Text_Step02, Util_ZAD::NumToRome(stage));
    mRoleStepPo = StaticDataManager::Instance().GetStaticData<RoleStepPo>(stage);
    mStep = stage;
    const std::int32_t activated = Activated();
    // The comparison also guards the proxy: Activated gives 0 without one and stages start at 1,
    // so the pointer is followed only when it is set. Stage 3 reads index 2.
    mAdvanvedData =
        stage <= activated ? &mAdvancedViewProxy->List_Data[static_cast<std::size_t>(stage - 1)] : nullptr;
    const bool locked = mAdvanvedData == nullptr;
    SetShown(view->Text_Step02, !locked);
    SetShown(view->Image_Lock, locked);
    SetShown(view->Panel_Activation, locked);
    SetShown(view->Panel_Attr, !locked);
    if (locked)
        DrawActivationPanel();
    else
        DrawAttrPanel();
    // Has to run before SayStage, which reads the button and material texts back from the widgets.
    DrawBottom();
    SayStage();
}

// Slot i shows the worn item of sub type i + 1. A stage without a table row requires level 0.
void AdvancedViewMediator::DrawActivationPanel() {
    AdvancedView* view = View();
    if (!view) return;
    const std::int32_t need = mRoleStepPo ? mRoleStepPo->needEquipLv : 0;
    List_ItemVO_Panel_Activation = WornBySlot();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSlots); ++i) {
        AdvancedEquipCell& cell = view->List_Item[i];
        const ItemVOPtr& item = List_ItemVO_Panel_Activation[i];
        ItemCellView& itemCell = EnhanceItemCell::On(cell.cell->GetGameObject());
        if (item) {
            SetShown(cell.cell, true);
            EnhanceItemCell::Draw(itemCell, item);
            const std::int32_t level = LevelOf(item);
            const bool met = level >= need;
            // A sufficient item shows its own level, an insufficient one the level to reach. For a
            // need of 30, an item of 35 reads 35 in kMet, while one of 20 reads 30 in kShort.
            SetTextOf(cell.level, Util_ZAD::SetStringColor(LevelText(met ? level : need), met ? kMet : kShort));
            SetShown(cell.tick, met);
        } else {
            // The cell is emptied and hidden, and the background takes the slot's own picture:
            // index 0 uses RoleEquipIcon1.
            itemCell.EmptyItemCell();
            SetShown(cell.cell, false);
            cell.background->sprite.atlas = "SpriteSheet/common_ui";
            cell.background->sprite.name = "RoleEquipIcon" + std::to_string(i + 1);
            cell.background->SetNativeSize();
            SetTextOf(cell.level, Util_ZAD::SetStringColor(LevelText(need), kShort));
        }
    }
    const std::string level = Util_ZAD::SetStringColor(KitLite::GetLevelString(need, true), kLevelColour);
    SetTextOf(view->Text_Des, TextFormat::FormatPositional(Text("ADVANCED_DES01"), {level}));
}

void AdvancedViewMediator::DrawAttrPanel() {
    AdvancedView* view = View();
    if (!view || !mAdvanvedData) return;
    mData_Panel_Attr = mAdvanvedData;
    // Entries in mTempAttr are a roll that can still be saved. They decide whether the new column
    // or its placeholder is shown, and DrawBottom uses the same test for the save button.
    const bool rolled = !mAdvanvedData->mTempAttr.empty();
    SetShown(view->Text_New_Des, rolled);
    SetShown(view->GO_New, rolled);
    SetShown(view->GO_NoNew, !rolled);
    const auto fill = [](std::array<AdvancedAttrRow, AdvancedView::kAttrRows>& rows,
                         const std::vector<RoleStepAtbPo>& list) {
        // Rows beyond the list are blanked, or the texts of the stage drawn before would remain in
        // them.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i >= list.size()) {
                SetTextOf(rows[i].name, "");
                SetTextOf(rows[i].num, "");
                continue;
            }
            const RoleStepAtbPo& attr = list[i];
            const std::int32_t id = attr.atbExpArr.id;
            const std::int32_t value = attr.atbExpArr.value;
            const AttributePo* po = StaticDataManager::Instance().GetStaticData<AttributePo>(id);
            // Percent attributes are stored in hundredths of a percent: 1250 reads 12.5%, while a
            // plain attribute of 1250 reads 1250.
            const std::string num =
                po && po->isPercent == 1 ? Shortest(value / 100.0) + "%" : std::to_string(value);
            SetTextOf(rows[i].name, ColorUtil::GetColorStringByQuality(
                                      RoleAttributeType::GetRoleAttributeNameByTypeId(id), attr.quality));
            SetTextOf(rows[i].num, ColorUtil::GetColorStringByQuality(num, attr.quality));
        }
    };
    fill(view->List_Old_GO, mAdvanvedData->mOldAttr);
    if (rolled) fill(view->List_New_GO, mAdvanvedData->mTempAttr);
    SetTextOf(view->Text_Count, Text("ADVANCED_LEFTTIME") + std::to_string(RemainingWashes()));
}

void AdvancedViewMediator::DrawBottom() {
    AdvancedView* view = View();
    if (!view) return;
    std::optional<StrengthenViewProxy::AttrPair> material;
    if (!mAdvanvedData) {
        // Both conditions are needed: with two stages activated, stage 4 stays greyed even if the
        // items reach its level. A lack of material does not grey the button, because the click
        // then offers the quick buy.
        view->Btn_main->interactable = CheckAction(mStep) && mStep == Activated() + 1;
        if (mRoleStepPo) material = MaterialOf(mRoleStepPo->activeCost);
        SetShown(view->Btn_Save, false);
        SetTextOf(view->Text_Btn_Main, Text("ADVANCED_ACTIVE"));
    } else {
        view->Btn_main->interactable = true;
        const bool rolled = !mAdvanvedData->mTempAttr.empty();
        SetTextOf(view->Text_Btn_Main, Text(rolled ? "ADVANCED_CONTINUEREMAKE" : "ADVANCED_REMAKE"));
        SetShown(view->Btn_Save, rolled);
        if (mRoleStepPo) material = MaterialOf(mRoleStepPo->washCost);
    }
    // A stage without a readable cost hides the material cell, and the rest of the method is
    // skipped.
    SetShown(view->mItem, material.has_value());
    if (!material) return;
    const auto [itemId, need] = *material;
    const NewItemPo* po = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    const std::int32_t held = Held(itemId);
    const bool shortOf = held < need;
    EnhanceItemCell::On(view->mItem->GetGameObject()).UpdateItemCellView(itemId);
    if (po) {
        SetTextOf(view->Text_Item_Name,
                ColorUtil::GetColorStringByQuality(KitLite::GetItemName(po, nullptr), po->quality));
    }
    Util_ZAD::SetItemCellViewOnClick(view->mItem->GetGameObject(), itemId, need);
    // Only the held part is coloured. Holding 3 of 5 gives 3/5 with the 3 in kShort and the add
    // image shown; holding 5 gives a plain 5/5.
    const std::string heldText =
        shortOf ? Util_ZAD::SetStringColor(std::to_string(held), kShort) : std::to_string(held);
    SetTextOf(view->Text_Item_Num, heldText + "/" + std::to_string(need));
    SetShown(view->Image_Add, shortOf);
}

// Takes the button and material texts from the widgets instead of working them out again, so the
// line matches what DrawBottom has put there.
void AdvancedViewMediator::SayStage() const {
    const AdvancedView* view = View();
    if (!view) return;
    std::string line = "advanced: stage " + std::to_string(mStep);
    if (mAdvanvedData) {
        line += " is activated, " + std::to_string(RemainingWashes()) + " washes left, attributes " +
                std::to_string(mAdvanvedData->mOldAttr.size()) + ", rolled " +
                std::to_string(mAdvanvedData->mTempAttr.size());
    } else {
        line += " is locked, the worn items " + std::string(CheckAction(mStep) ? "meet" : "do not meet") +
                " its level";
    }
    line += "; button \"" + view->Text_Btn_Main->text + "\"" +
            (view->Btn_main->interactable ? "" : " (greyed)") + ", material " + view->Text_Item_Num->text;
    host::UserLines::Say(line);
}

// Chooses the cost and the request by the state of the stage, then checks the material for both in
// the same way. It changes no record itself.
void AdvancedViewMediator::OnMainButton() {
    AdvancedView* view = View();
    if (!view || !mRoleStepPo) return;
    std::optional<StrengthenViewProxy::AttrPair> material;
    const char* request = nullptr;
    if (!mAdvanvedData) {
        if (mStep != Activated() + 1) return;
        material = MaterialOf(mRoleStepPo->activeCost);
        request = N::ADVANCED_CMD_STAGE_ACTIVE;
    } else {
        // Tested before the material, so a player who has used up the washes gets the tip and is
        // not led to buy material for nothing.
        if (kWashes + VipExtra() == mAdvanvedData->mCount) {
            PopTips::ShowPopTips(Text("Advanced_jjcsbzwfxl"));
            return;
        }
        material = MaterialOf(mRoleStepPo->washCost);
        request = N::ADVANCED_CMD_STAGE_WASH;
    }
    if (material) {
        const auto [itemId, need] = *material;
        const std::int32_t held = Held(itemId);
        if (held < need) {
            // Offers just the missing amount: a need of 5 with 3 held asks for 2. The request is
            // not sent, so the player has to press the button again after buying.
            Util_ZAD::SHOW_QUICK_BUY_VIEW(itemId, need - held);
            return;
        }
    }
    SendNotification(request, mStep);
}

// Only opens the confirmation. OnConfirmSave sends the request, while cancel, close and the mask
// go to HideConfig and leave the roll unsaved.
void AdvancedViewMediator::OnSaveButton() {
    if (AdvancedView* view = View()) SetShown(view->Panel_Config, true);
}

void AdvancedViewMediator::OnConfirmSave() {
    SendNotification(N::ADVANCED_CMD_STAGE_WASH_SAVE, mStep);
    HideConfig();
}

void AdvancedViewMediator::HideConfig() {
    if (AdvancedView* view = View()) SetShown(view->Panel_Config, false);
}
