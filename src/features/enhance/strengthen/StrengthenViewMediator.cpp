/*
 * Runs the strengthening panel: it turns opens, level replies, bag changes and clicks into drawn
 * widgets and outgoing requests. Opening binds the view once, collects the worn items by slot and
 * switches a tab on; from there control runs SelectTab, FillSlots, SelectSlot, DrawRightPanel.
 * SelectSlot caches the slot, level, item and table rows that the drawing, the popups and the
 * purchases read later, so it has to run before them. The strengthen button starts a coroutine
 * that may first buy missing materials and then sends the request. Updated levels come back by
 * notification and pass through the same chain again.
 */
#include "features/enhance/strengthen/StrengthenViewMediator.h"

#include <charconv>
#include <memory>
#include <string>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/records/AttributePo.h"
#include "core/records/BackAtbPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "features/enhance/EnhanceItemCell.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/enhance/strengthen/StrengthenView.h"
#include "features/items/getway/QuickBuyViewMediator.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/shops/RmbShopPo.h"
#include "features/shops/StoreProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/PowerProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleAttributeType.h"
#include "role/RoleInfoProxy.h"
#include "role/VipProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

// Point ids for ResourcePointProxy. The automatic purchase adds both balances together and
// compares the sum with the total price.
constexpr std::int32_t kJade = 100005;
constexpr std::int32_t kSilverIngot = 100003;

// Engine time in seconds, used to space out clicks. Without an engine it gives 0, which the click
// checks also read as "no click yet".
double GameTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

// With no item proxy the count is 0, so any material with a positive cost then counts as missing.
std::int32_t Held(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

std::string Text(const char* key) { return LocalizationText::GetText(key); }

std::string Formatted(const char* key, std::int32_t value) {
    return TextFormat::FormatPositional(Text(key), {std::to_string(value)});
}

// Stage and step are both derived from the one level number. Stage 3 and step 2 give "3", the
// STRENGTHEN_LV text, "2", then the ADVANCED_LEVEL text.
std::string LevelText(std::int32_t level) {
    return std::to_string(StrengthenViewProxy::Stage(level)) + Text("STRENGTHEN_LV") +
           std::to_string(StrengthenViewProxy::Step(level)) + Text("ADVANCED_LEVEL");
}

// Reads the widget's own active flag, not its parents', so a red point counts as shown even while
// the panel around it is hidden. ViewShown asks the other question and includes the parents.
bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

// Takes ownership of the task. With neither a kit nor an engine the task is dropped without being
// handed to a scheduler.
void StartOnKit(host::Task task) {
    // The shared host keeps the sequence going when the window is left.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        kit->StartCoroutine(std::move(task));
    else if (host::Engine* engine = host::Engine::Current())
        engine->StartCoroutine(std::move(task));
}

// A null row, or a costItem that yields no pairs, becomes an empty list. Callers can loop without
// a check: an empty list means no red point, no material cells and nothing to buy.
std::vector<StrengthenViewProxy::AttrPair> Costs(const EquipPowerPo* row) {
    if (!row) return {};
    return StrengthenViewProxy::PairsOf(row->costItem).value_or(std::vector<StrengthenViewProxy::AttrPair>{});
}

}  // namespace

StrengthenViewMediator::StrengthenViewMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<StrengthenView>(StrengthenView::kAssetName);
}

StrengthenViewMediator::~StrengthenViewMediator() {
    // The role window keeps the panel; its widgets must not call back into a mediator that is gone.
    if (StrengthenView* view = View()) {
        // The listeners added in Bind capture this, so every toggle and button wired there has to
        // be cleared here too. A widget added to Bind needs an entry in one of these loops.
        for (host::Toggle* tab : view->tabs)
            if (tab) tab->onValueChanged.RemoveAllListeners();
        for (StrengthenSlotParts& slot : view->slots)
            if (slot.toggle) slot.toggle->onValueChanged.RemoveAllListeners();
        for (host::Button* button :
             {view->Btn_Main, view->btn_Upgrade1key, view->Btn_Tips, view->Btn_Tips_Close, view->Btn_Awake,
              view->Btn_Detail, view->Awake_Btn_Close, view->Awake_Btn_Mask, view->Detail_Btn_Mask})
            if (button) button->onClick.RemoveAllListeners();
        if (view->m_AutoToggle) view->m_AutoToggle->onValueChanged.RemoveAllListeners();
    }
}

host::InterestTable<StrengthenViewMediator> StrengthenViewMediator::Interests() {
    using M = StrengthenViewMediator;
    return {
        {N::STRENGTHEN_OPEN, &M::OnOpen},
        {N::STRENGTHEN_GET_EQUIP_SLOT_ENHANCE, &M::OnSlotLevels},
        {N::GET_ITEM_ZAD, &M::OnBagChanged},
        {N::ROLE_EQUIP_SOLTCHANGED, &M::OnSlotsChanged},
    };
}

bool StrengthenViewMediator::ViewShown() const {
    const StrengthenView* view = View();
    // The view exists from the first open onwards, so its existence alone does not tell whether
    // the player can see it.
    return view && view->GetGameObject().ActiveInHierarchy();
}

void StrengthenViewMediator::Bind(StrengthenView& view) {
    mStrengthenView = &view;
    // Has to come first: it fills the tab and slot toggles, which the loops below dereference
    // without a null check.
    view.BindParts();
    for (std::size_t i = 0; i < view.tabs.size(); ++i)
        view.tabs[i]->onValueChanged.AddListener([this, i](bool on) {
            // Only the toggle going on selects; the one its group switches off is ignored.
            // updatingToggles_ mutes the listener while code changes toggles itself, otherwise
            // SelectTab would be entered again from inside its own change.
            if (on && !updatingToggles_) SelectTab(static_cast<int>(i));
        });
    for (std::size_t i = 0; i < view.slots.size(); ++i)
        view.slots[i].toggle->onValueChanged.AddListener([this, i](bool on) {
            if (on && !updatingToggles_) SelectSlot(static_cast<int>(i));
        });
    using M = StrengthenViewMediator;
    BindButton(view.Btn_Main, self_, &M::OnMainButton);
    BindButton(view.btn_Upgrade1key, self_, &M::OnOneKeyButton);
    // The small handlers fetch the view again through the mediator at click time instead of
    // capturing the reference given to Bind.
    BindButton(view.Btn_Tips, self_, [](M& m) { SetShown(m.View() ? m.View()->GO_Tips : nullptr, true); });
    BindButton(view.Btn_Tips_Close, self_,
               [](M& m) { SetShown(m.View() ? m.View()->GO_Tips : nullptr, false); });
    BindButton(view.Btn_Awake, self_, &M::ShowAwakePanel);
    BindButton(view.Awake_Btn_Close, self_,
               [](M& m) { SetShown(m.View() ? m.View()->Panel_Awake : nullptr, false); });
    BindButton(view.Awake_Btn_Mask, self_,
               [](M& m) { SetShown(m.View() ? m.View()->Panel_Awake : nullptr, false); });
    BindButton(view.Detail_Btn_Mask, self_,
               [](M& m) { SetShown(m.View() ? m.View()->Panel_Detail : nullptr, false); });
    BindButton(view.Btn_Detail, self_, [](M& m) {
        // The detail lists the attributes of the worn item, so an empty slot gets a tip in place
        // of the panel.
        if (!m.mItemVO) {
            PopTips::ShowPopTips(Text("STRENGTHEN_DES04"));
            return;
        }
        m.ShowDetailPanel();
    });
    VipProxy* vip = host::Registered<VipProxy>();
    autoMakeToggle = vip && vip->VipDetect(kVipAutoBuy, false);
    // The starting state is set without notifying and before the listener is added, so drawing it
    // does not run OnAutoToggle and its own VIP check.
    view.m_AutoToggle->SetIsOnWithoutNotify(autoMakeToggle);
    view.m_AutoToggle->onValueChanged.AddListener([this](bool on) { OnAutoToggle(on); });
}

void StrengthenViewMediator::OnOpen(const host::Notification& notification) {
    host::GameObject* const* panel = notification.BodyAs<host::GameObject*>();
    // The body must hold a non-null panel object; any other notification body is ignored.
    if (!panel || !*panel) return;
    // Runs on the first open, or when the earlier view is gone. An existing component on the panel
    // is reused, so opening again does not add a second one or double the listeners.
    if (!View()) {
        StrengthenView* view = (*panel)->GetComponent<StrengthenView>();
        if (!view) view = &(*panel)->AddComponent<StrengthenView>();
        Bind(*view);
    }
    // Init runs once, when the proxy is first found. If it is not there yet, the next open tries
    // again, and until then the drawing methods return early.
    if (!mStrengthenViewProxy) {
        mStrengthenViewProxy = StrengthenViewProxy::Current();
        if (mStrengthenViewProxy) {
            mStrengthenViewProxy->Init();
            // Points into the proxy's own slot levels; the mediator does not own them.
            Dic_Slot_Enhance = &mStrengthenViewProxy->Dic_Slot_LV;
        }
    }
    host::UserLines::Say("strengthen: the strengthening panel is shown");
    // Must precede the tab change below, because that leads to FillSlots, which reads
    // List_Item_Equip.
    RefreshSlotList();
    if (StrengthenView* view = View()) {
        updatingToggles_ = true;
        // The tab is switched off first so that switching it on below is a real change. A toggle
        // that is already on would not call its listener, and the slots would not be filled on a
        // second open.
        view->tabGroup->SetAllTogglesOff();
        updatingToggles_ = false;
        view->tabs[static_cast<std::size_t>(Int_Toggle_1)]->SetIsOn(true);
        SetShown(view->effectHolder, false);
    }
    SendNotification(N::START_DO_NOVICE, kNoviceGroup);
}

void StrengthenViewMediator::OnSlotLevels() {
    StrengthenView* view = View();
    if (!view) return;
    // The item list and red points are rebuilt before SelectTab, which redraws the slots and
    // reselects the current one. That is how the new level reaches the cached fields and the right
    // panel.
    RefreshSlotList();
    mItemVO = List_Item_Equip[static_cast<std::size_t>(Int_Toggle_2)];
    if (mStrengthenViewProxy) Dic_Slot_Enhance = &mStrengthenViewProxy->Dic_Slot_LV;
    SelectTab(Int_Toggle_1);
    // OnOpen hides this holder, so it is shown again before the effect is played under it.
    SetShown(view->effectHolder, true);
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(EffectController::EffectPathFolderOther, "JS_qianghua",
                            &view->effectHolder->GetGameObject(), glm::vec3(0), false, 1);
    host::UserLines::Say("strengthen: the effect JS_qianghua plays");
}

void StrengthenViewMediator::OnBagChanged() {
    // Uses the level and rows cached by the last SelectSlot and only counts the materials afresh.
    // DrawRightPanel also closes the tips, awakening and detail popups, so a bag change while one
    // is open closes it.
    if (ViewShown()) DrawRightPanel();
}

void StrengthenViewMediator::OnSlotsChanged(const std::vector<std::int32_t>& slots) {
    if (!ViewShown()) return;
    // An empty list means that no slot was strengthened, which is told to the player instead of
    // playing effects.
    if (slots.empty()) {
        PopTips::ShowPopTips("没有一键强化的部位！");
        return;
    }
    StrengthenView* view = View();
    // The coroutine keeps running after this handler returns, so it gets its own copy of the list.
    // For the same reason the lambda captures nothing and takes its data as parameters, which are
    // stored in the coroutine's frame.
    const std::vector<std::int32_t> order = slots;
    // The effects run on the view: they stop when it is hidden.
    view->StartCoroutine(
        [](host::Handle<StrengthenView> owner, std::vector<std::int32_t> list) -> host::Task {
            // Effects start 0.3 s apart and last 2 s each, so they overlap: slots 1, 2 and 3 start
            // at about 0, 0.3 and 0.6 s and end at about 2, 2.3 and 2.6 s. A slot outside 1 to 8
            // is skipped without a wait.
            for (const std::int32_t slot : list) {
                StrengthenView* live = owner.Get();
                if (!live || slot < 1 || slot > 8) continue;
                host::GameObject& effect =
                    live->slots[static_cast<std::size_t>(slot - 1)].effect->GetGameObject();
                // Switching off and on again makes an effect that is still showing go through a
                // fresh activation; setting it active alone would change nothing.
                effect.SetActive(false);
                effect.SetActive(true);
                // The object may be destroyed during the two seconds, so the inner coroutine holds
                // a handle and checks it before hiding.
                host::Handle<host::GameObject> held(&effect);
                live->StartCoroutine([](host::Handle<host::GameObject> target) -> host::Task {
                    co_await host::WaitForSeconds{2};
                    if (host::GameObject* object = target.Get()) object->SetActive(false);
                }(held));
                co_await host::WaitForSeconds{0.3};
            }
        }(host::Handle<StrengthenView>(view), order));
}

void StrengthenViewMediator::RefreshSlotList() {
    // Cleared first, so that a slot whose item was taken off ends up null rather than keeping the
    // old item.
    List_Item_Equip.fill(nullptr);
    if (ItemProxy* items = ItemProxy::Current()) {
        for (const ItemVOPtr& item : items->getRoleEquip()) {
            if (!item) continue;
            const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
            // subType is the slot number, 1 to 8, stored at index 0 to 7. Other values are left
            // out, and if two items share a slot the later one wins.
            if (row && row->subType >= 1 && row->subType <= 8)
                List_Item_Equip[static_cast<std::size_t>(row->subType - 1)] = item;
        }
    }
    StrengthenView* view = View();
    // The item list is already filled at this point; only the red points need the view and the
    // proxy.
    if (!view || !mStrengthenViewProxy) return;
    bool any = false;
    for (std::int32_t slot = 1; slot <= 8; ++slot) {
        StrengthenSlotParts& parts = view->slots[static_cast<std::size_t>(slot - 1)];
        const std::int32_t level = mStrengthenViewProxy->LevelOf(slot);
        const EquipPowerPo* row = mStrengthenViewProxy->RowOf(level);
        if (row) {
            const auto* awake = StrengthenViewProxy::GetAwakeAttr(slot);
            // The slot is at its top once its stage reaches the number of awakening entries: with
            // 10 entries, stage 10 is the top. A slot without awakening data counts as top as
            // well.
            const bool top =
                !awake || StrengthenViewProxy::Stage(level) >= static_cast<std::int32_t>(awake->size());
            bool shown = false;
            // The point shows only if every material is held in full and the slot is not at its
            // top. One short material ends the loop with false, and an empty cost list leaves it
            // false.
            for (const auto& [itemId, count] : Costs(row)) {
                if (Held(itemId) < count || top) {
                    shown = false;
                    break;
                }
                shown = true;
            }
            SetShown(parts.redPoint, shown);
        }
        // Reads the widget rather than the result above, because a slot without a table row skips
        // that block and keeps the state it had. The tab's point is lit if at least one slot's
        // point is.
        any = any || Shown(parts.redPoint);
        SetShown(view->tabRedPoint, any);
    }
}

void StrengthenViewMediator::SelectTab(int index) {
    StrengthenView* view = View();
    if (!view) return;
    // The second tab cannot be entered: a tip is shown and the first tab is switched back on. The
    // listener is muted meanwhile, since this call itself goes on with index 0.
    if (index == 1) {
        PopTips::ShowPopTips(Text("STRENGTHEN_DES05"));
        updatingToggles_ = true;
        view->tabs[0]->SetIsOn(true);
        updatingToggles_ = false;
        index = 0;
    }
    Int_Toggle_1 = index;
    FillSlots();
}

// Redraws all eight slots from List_Item_Equip and the proxy's levels, then selects the remembered
// slot again, so a refresh does not move the player's selection.
void StrengthenViewMediator::FillSlots() {
    StrengthenView* view = View();
    if (!view || !mStrengthenViewProxy) return;
    for (std::int32_t slot = 1; slot <= 8; ++slot) {
        StrengthenSlotParts& parts = view->slots[static_cast<std::size_t>(slot - 1)];
        parts.background->sprite.atlas = "SpriteSheet/common_ui";
        parts.background->sprite.name = "RoleEquipIcon" + std::to_string(slot);
        const ItemVOPtr& item = List_Item_Equip[static_cast<std::size_t>(slot - 1)];
        // An empty slot hides its item cell but keeps its background, name and level, because the
        // level belongs to the slot and not to the item worn in it.
        SetShown(parts.cell, item != nullptr);
        if (item) EnhanceItemCell::Draw(EnhanceItemCell::On(parts.cell->GetGameObject()), item);
        SetTextOf(parts.name, Util_ZAD::GetNameBySlot(slot) + "." + Text("STRENGTHEN_SLOT"));
        SetTextOf(parts.level, LevelText(mStrengthenViewProxy->LevelOf(slot)));
    }
    updatingToggles_ = true;
    view->slotGroup->SetAllTogglesOff();
    updatingToggles_ = false;
    // Done with the listener active, so a real change already runs SelectSlot. The direct call
    // after it may therefore repeat the drawing, which only sets the same state again.
    view->slots[static_cast<std::size_t>(Int_Toggle_2)].toggle->SetIsOn(true);
    // A toggle already on reports nothing: the selection is drawn all the same.
    SelectSlot(Int_Toggle_2);
}

void StrengthenViewMediator::SelectSlot(int index) {
    // index counts from 0 and addresses the arrays, while mKPSlot counts from 1 and is what the
    // proxy and the request use. Index 2 is slot 3.
    if (index < 0 || index > 7 || !mStrengthenViewProxy) return;
    Int_Toggle_2 = index;
    mKPSlot = index + 1;
    mKPLevel = mStrengthenViewProxy->LevelOf(mKPSlot);
    mItemVO = List_Item_Equip[static_cast<std::size_t>(index)];
    mNewItemPo = mItemVO ? StaticDataManager::Instance().GetStaticData<NewItemPo>(mItemVO->itemId) : nullptr;
    // Both rows may be null, for instance when the table has no row for the next level. The
    // drawing code then falls back to 0 percent.
    mEquipPowerPo = mStrengthenViewProxy->RowOf(mKPLevel);
    mNextEquipPowerPo = mStrengthenViewProxy->RowOf(mKPLevel + 1);
    // Drawn last, because the panel reads all the fields set above.
    DrawRightPanel();
}

void StrengthenViewMediator::DrawRightPanel() {
    StrengthenView* view = View();
    if (!view || !mStrengthenViewProxy) return;
    SetShown(view->GO_Tips, false);
    SetShown(view->Panel_Awake, false);
    SetShown(view->Panel_Detail, false);
    const std::int32_t level = mKPLevel;
    const std::int32_t stage = StrengthenViewProxy::Stage(level);
    const std::int32_t step = StrengthenViewProxy::Step(level);
    SetTextOf(view->Text_Step, std::to_string(stage) + Text("STRENGTHEN_LV"));
    SetTextOf(view->Text_Lv, std::to_string(step) + Text("ADVANCED_LEVEL"));
    // Each step fills a quarter of the bar: step 2 gives 0.5 and step 4 fills it.
    view->Slider_Lv->SetValue(static_cast<float>(step) * 0.25f);
    const auto* awake = StrengthenViewProxy::GetAwakeAttr(mKPSlot);
    // Without awakening data only the stage, step and slider above are updated.
    if (!awake) return;
    const PowerProxy* power = host::Registered<PowerProxy>();
    const std::int32_t percent = mEquipPowerPo ? mEquipPowerPo->percentAtb : 0;
    // True when no entry is left for the next stage. With 10 entries, stage 9 still shows entry 9
    // as its next awakening, while stage 10 switches to the maximum layout. This check also keeps
    // the index into awake below within range.
    if (static_cast<std::int32_t>(awake->size()) < stage + 1) {
        SetShown(view->Grid_Max, true);
        SetShown(view->Grid_NoMax, false);
        SetTextOf(view->Text_Attr01_Max, Formatted("STRENGTHEN_DES02", percent));
        SetTextOf(view->Text_Attr02_Max,
                mItemVO && power
                    ? Text("STRENGTHEN_FIGHT") + std::to_string(power->getEquipmentPower(*mItemVO))
                    : std::string());
        SetTextOf(view->Text_Step01_Max, LevelText(level));
        return;
    }
    SetShown(view->Grid_NoMax, true);
    SetShown(view->Grid_Max, false);
    SetTextOf(view->Text_CurAttr01, Formatted("STRENGTHEN_DES02", percent));
    if (mItemVO && power) {
        SetTextOf(view->Text_CurAttr02,
                Text("STRENGTHEN_FIGHT") + std::to_string(power->getEquipmentPower(*mItemVO)));
        SetTextOf(view->Text_NextAttr02, std::to_string(power->getPlayerPower(*mItemVO)));
    } else {
        SetTextOf(view->Text_CurAttr02, "");
        SetTextOf(view->Text_NextAttr02, "");
    }
    SetTextOf(view->Text_NextAttr01,
            "+" + std::to_string(mNextEquipPowerPo ? mNextEquipPowerPo->percentAtb : 0) + "%");
    SetTextOf(view->Text_CurLv, LevelText(level));
    SetTextOf(view->Text_NextLv, LevelText(level + 1));
    SetTextOf(view->Text_Slider_Step, std::to_string(stage + 1) + Text("STRENGTHEN_LV"));
    // Entries are indexed from 0, so the entry at the current stage is the reward for reaching
    // stage + 1.
    const auto& [attrId, value] = (*awake)[static_cast<std::size_t>(stage)];
    SetTextOf(view->Text_AwakeDes, std::to_string(stage + 1) + Text("STRENGTHEN_DES03") +
                                     RoleAttributeType::GetRoleAttributeNameByTypeId(attrId) + "+" +
                                     std::to_string(value));
    // The view has a fixed number of cells: those beyond the cost list are hidden, and costs
    // beyond the last cell are not drawn.
    const std::vector<StrengthenViewProxy::AttrPair> costs = Costs(mEquipPowerPo);
    for (std::size_t i = 0; i < view->costs.size(); ++i) {
        StrengthenCostCell& cell = view->costs[i];
        if (i >= costs.size()) {
            SetShown(cell.root, false);
            continue;
        }
        SetShown(cell.root, true);
        const auto [itemId, count] = costs[i];
        EnhanceItemCell::On(cell.root->GetGameObject()).UpdateItemCellView(itemId);
        const std::int32_t held = Held(itemId);
        // Holding 2 of 5 gives "2/5" with the 2 in red and the plus mark visible; holding 5 or
        // more leaves the text plain and hides the mark.
        const bool shortOf = held < count;
        SetTextOf(cell.cost,
                (shortOf ? "<color=#ca0f31>" + std::to_string(held) + "</color>" : std::to_string(held)) +
                    "/" + std::to_string(count));
        SetShown(cell.add, shortOf);
        Util_ZAD::SetItemCellViewOnClick(cell.root->GetGameObject(), itemId, count);
    }
}

void StrengthenViewMediator::OnMainButton() {
    const double now = GameTime();
    // A click within one second of the last accepted one is dropped silently. The stamp moves only
    // on accepted clicks, so rapid tapping does not extend the wait.
    if (m_MainBtnClickTimeStamp != 0 && now - m_MainBtnClickTimeStamp <= 1) return;
    m_MainBtnClickTimeStamp = now;
    StartOnKit(StrengthenSequence());
}

host::Task StrengthenViewMediator::StrengthenSequence() {
    if (autoMakeToggle) {
        bool tableError = false;
        // Only a missing mall row stops the strengthening here. After the other refusals, such as
        // a purchase limit, too low a balance or a declined question, the sequence goes on to the
        // material check below.
        co_await AutoBuySequence(tableError);
        if (tableError) co_return;
    }
    co_await host::WaitForEndOfFrame{};
    for (const auto& [itemId, count] : Costs(mEquipPowerPo)) {
        // Only the first short material decides. If it has a getWay, the quick-buy window opens
        // for it and no request is sent; if not, the loop ends and the sequence continues to the
        // request.
        if (Held(itemId) >= count) continue;
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
        if (row && !row->getWay.empty()) {
            QuickBuyViewMediator::getWaysIdByStr(itemId, 1, row->getWay);
            co_return;
        }
        break;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t roleLevel = role ? role->roleBaseInfo().level : 0;
    std::vector<NewLvConfigPo>& levels = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>();
    mNewLvconfigPo = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(roleLevel);
    if (mNewLvconfigPo && mKPLevel == mNewLvconfigPo->maxEquipPowerLevel) {
        std::int32_t next = 0;
        for (std::size_t p = static_cast<std::size_t>(std::max(roleLevel, 0)); p < levels.size(); ++p) {
            if (levels[p].maxEquipPowerLevel > mNewLvconfigPo->maxEquipPowerLevel) {
                next = levels[p].id;
                break;
            }
        }
        PopTips::ShowPopTips("继续强化需要角色达到" + std::to_string(next) + "级");
    }
    NotifyFacade(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE, mKPSlot);
    co_await host::WaitForEndOfFrame{};
}

// Buys what the selected slot's next strengthening lacks. All items are checked and priced before
// the first purchase is sent, so a refusal leaves nothing half bought. tableError refers to a
// local of the awaiting coroutine, which stays alive until this one finishes.
host::Task StrengthenViewMediator::AutoBuySequence(bool& tableError) {
    std::vector<AutoBuyItemData> missing;
    for (const auto& [itemId, count] : Costs(mEquipPowerPo)) {
        const std::int32_t held = Held(itemId);
        // Only the gap is bought: a cost of 5 with 2 held gives 3.
        if (held < count) missing.push_back({itemId, count - held});
    }
    if (missing.empty()) {
        co_await host::WaitForEndOfFrame{};
        co_return;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> purchases;  // row id, count
    std::int64_t total = 0;
    const StoreProxy* store = StoreProxy::Current();
    for (const AutoBuyItemData& need : missing) {
        const RmbShopPo* found = nullptr;
        // The first mall row that sells the item is taken, even if later rows sell it too.
        for (const RmbShopPo& row : StaticDataManager::Instance().GetStaticData<RmbShopPo>())
            if (row.itemId == need.itemId) {
                found = &row;
                break;
            }
        if (!found) {
            DebugUtil::log("RmbShop: no mall row sells item " + std::to_string(need.itemId),
                           DebugUtil::ERROR);
            tableError = true;
            co_return;
        }
        // Summed in 64 bits, so that price times count does not overflow 32 bits. Three pieces at
        // 30 add 90.
        total += static_cast<std::int64_t>(found->price) * need.needNum;
        if ((found->limitType == 1 || found->limitType == 2) && store &&
            store->GetResidueNum(0, found->id) < need.needNum) {
            PopTips::ShowPopTips("购买达到上限");
            co_return;
        }
        purchases.emplace_back(found->id, need.needNum);
    }
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    const std::int64_t balance =
        points ? static_cast<std::int64_t>(points->getPoint(kJade)) + points->getPoint(kSilverIngot) : 0;
    if (balance < total) {
        PopTips::ShowPopTips("铜钱不足无法购买");
        co_return;
    }
    if (!autoAlert) {
        // Shared by the two button callbacks and this coroutine, so the value stays valid
        // whichever of them lives longest. 0 means no answer yet, 1 confirmed and 2 declined; the
        // loop looks every 0.1 s.
        auto answer = std::make_shared<int>(0);
        MessageBox::Show(
            Text("Activity_ts"), "是否确认消耗绑定银两或元宝自动补充材料", [answer] { *answer = 1; },
            MessageBoxStyleType::OK_CANCLE, [answer] { *answer = 2; });
        while (*answer == 0) co_await host::WaitForSeconds{0.1};
        if (*answer != 1) co_return;
        // Remembered only after a confirmation. Later purchases skip the question while it stays
        // set, whereas a refusal leads to being asked again.
        autoAlert = true;
    }
    for (const auto& [rowId, count] : purchases) {
        if (StoreProxy* mall = StoreProxy::Current())
            mall->RequestStoreDeal(0, rowId, static_cast<std::int16_t>(count));
        co_await host::WaitForSeconds{0.1};
    }
    co_await host::WaitForSeconds{0.1};
}

void StrengthenViewMediator::OnOneKeyButton() {
    VipProxy* vip = host::Registered<VipProxy>();
    // The VIP check comes before the time check, so a player without the right does not start the
    // three-second wait.
    if (!vip || !vip->VipDetect(kVipOneKey, true)) return;
    const double now = GameTime();
    // After an accepted click at 10.0 s, one at 12.5 s only shows the tip and one at 13.1 s goes
    // through.
    if (click1KeyTime != 0 && now - click1KeyTime <= 3) {
        PopTips::ShowPopTips("请稍候");
        return;
    }
    if (mStrengthenViewProxy) mStrengthenViewProxy->RequestOneKeyReinforce();
    click1KeyTime = now;
}

void StrengthenViewMediator::OnAutoToggle(bool on) {
    autoMakeToggle = on;
    if (!on) return;
    VipProxy* vip = host::Registered<VipProxy>();
    // If the VIP check fails, both the flag and the switch are put back. The switch is reset
    // without notifying, so this handler is not called again.
    if (vip && vip->VipDetect(kVipAutoBuy, true)) return;
    autoMakeToggle = false;
    if (StrengthenView* view = View()) view->m_AutoToggle->SetIsOnWithoutNotify(false);
}

namespace {

// A copy of the row template under the grid, shown.
host::GameObject& RowOf(host::Image* rowTemplate, host::Image* grid) {
    // The new row is parented to the grid and activated explicitly, so the template itself can
    // stay hidden.
    host::GameObject& row =
        host::GameObject::Instantiate(rowTemplate->GetGameObject(), &grid->GetGameObject());
    row.SetActive(true);
    return row;
}

// Rows that are already gone give a null handle and are skipped. The rest are destroyed at once,
// not at the end of the frame, so old rows do not share the grid with the new ones.
void DestroyRows(std::vector<host::Handle<host::GameObject>>& rows) {
    for (const host::Handle<host::GameObject>& row : rows)
        if (host::GameObject* object = row.Get()) host::Engine::DestroyImmediate(*object);
    rows.clear();
}

// A value at a strengthening percent: value × (percent × 0.01 + 1) in single precision, cut to an
// integer; a percent attribute shown in hundredths with "%", in its shortest form.
std::string DetailValue(std::int32_t value, std::int32_t percent, bool isPercent) {
    // 250 at 50 percent becomes 250 × 1.5 = 375, shown as "375", or as "3.75%" for a percent
    // attribute. The cast drops any fraction.
    const auto scaled =
        static_cast<std::int32_t>(static_cast<float>(value) * (static_cast<float>(percent) * 0.01f + 1.0f));
    if (!isPercent) return std::to_string(scaled);
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<double>(scaled) / 100.0);
    return (ec == std::errc() ? std::string(text, end) : std::string("0")) + "%";
}

}  // namespace

void StrengthenViewMediator::ShowAwakePanel() {
    StrengthenView* view = View();
    if (!view) return;
    SetShown(view->Panel_Awake, true);
    const auto* awake = StrengthenViewProxy::GetAwakeAttr(mKPSlot);
    if (!awake) return;
    if (!awake->empty()) DestroyRows(List_GO);
    List_Data = *awake;
    const std::int32_t stage = StrengthenViewProxy::Stage(mKPLevel);
    for (std::size_t i = 0; i < List_Data.size(); ++i) {
        host::GameObject& row = RowOf(view->Awake_Template_Item, view->Awake_Tran_Grid);
        List_GO.emplace_back(&row);
        // Row i stands for stage i + 1, so at stage 3 the rows labelled 1 to 3 are drawn as
        // reached and the rest in grey.
        const bool reached = static_cast<std::int32_t>(i) < stage;
        const auto& [attrId, value] = List_Data[i];
        host::Image& background = CellWidget<host::Image>(row, "Image_BG");
        background.sprite.atlas = "SpriteSheet/StrengthenView";
        background.sprite.name = reached ? "Strength_Awake_Attr" : "Strength_Awake_Attr_Gray";
        const std::string lvColour = reached ? "0B49A4FF" : "656f79";
        const std::string attrColour = reached ? "17334BFF" : "656f79";
        CellWidget<host::Text>(row, "Text_Lv").text =
            Util_ZAD::SetStringColor(std::to_string(i + 1) + Text("STRENGTHEN_LV"), lvColour);
        CellWidget<host::Text>(row, "Text_Attr_Name").text =
            Util_ZAD::SetStringColor(RoleAttributeType::GetRoleAttributeNameByTypeId(attrId), attrColour);
        CellWidget<host::Text>(row, "Text_Attr_Num")
            .SetMarkup(host::Markup::Own(Util_ZAD::SetStringColor(std::to_string(value), attrColour)));
        CellWidget<host::Image>(row, "Image_Attr_Type").GetGameObject().SetActive(reached);
        CellWidget<host::Image>(row, "Image_Attr_Type (1)").GetGameObject().SetActive(!reached);
    }
    // Scrolls back to the top, where 1 is the upper end, once the rows exist.
    if (view->Awake_sr) view->Awake_sr->SetVerticalNormalizedPosition(1);
}

void StrengthenViewMediator::ShowDetailPanel() {
    StrengthenView* view = View();
    if (!view || !mItemVO || !mStrengthenViewProxy) return;
    SetShown(view->Panel_Detail, true);
    mEnhance_Panel_Detail = mKPLevel;
    const EquipPowerPo* current = mStrengthenViewProxy->RowOf(mKPLevel);
    // From level 100 on, the next column repeats the current level's row instead of looking for
    // one beyond it.
    const EquipPowerPo* next =
        mKPLevel <= 99 ? mStrengthenViewProxy->RowOf(mKPLevel + 1) : mStrengthenViewProxy->RowOf(mKPLevel);
    List_Data_Panel_Detail = mItemVO->equipmentAttrList;
    StaticDataManager& tables = StaticDataManager::Instance();
    // Recast attributes carry a key into BackAtbPo, which is translated into the attribute id that
    // the naming below looks up. The loop works on copies, so the item's own list keeps its keys;
    // a key without a row is left as it is.
    for (EquipmentAttributeVO attr : mItemVO->equipmentRecastAttrList) {
        if (const BackAtbPo* back = tables.GetStaticData<BackAtbPo>(attr.attrKey)) attr.attrKey = back->atbId;
        List_Data_Panel_Detail.push_back(attr);
    }
    DestroyRows(List_AttrGO_Panel_Detail);
    for (const EquipmentAttributeVO& attr : List_Data_Panel_Detail) {
        host::GameObject& row = RowOf(view->Detail_Template_Attr, view->Detail_Tran_Grid);
        List_AttrGO_Panel_Detail.emplace_back(&row);
        const AttributePo* po = tables.GetStaticData<AttributePo>(attr.attrKey);
        // An attribute without a table row gets an empty name and its value as a plain number.
        const bool isPercent = po && po->isPercent != 0;
        CellWidget<host::Text>(row, "Text_Title_Des (1)").text = po ? po->name : std::string();
        CellWidget<host::Text>(row, "Text_Title_Des (2)").text =
            DetailValue(attr.attrValue, current ? current->percentAtb : 0, isPercent);
        CellWidget<host::Text>(row, "Text_Title_Des (3)").text =
            next ? DetailValue(attr.attrValue, next->percentAtb, isPercent) : std::string();
    }
    if (auto* rect = view->Detail_Rect_BG->GetGameObject().GetComponent<host::RectTransform>()) {
        const glm::vec2 size = rect->SizeDelta();
        // The background grows with the list: 38 units per row plus 50, so 5 rows give a height of
        // 240. The width is kept.
        rect->SetSizeDelta({size.x, 38.0f * static_cast<float>(List_Data_Panel_Detail.size()) + 50.0f});
    }
}
