/*
 * Drives the potential tab from the current companion in TovanProxy, the static tables and the
 * item counts. The open notification hands over the view, which is bound once and then refilled on
 * each open. Slots shows the passive skills held, Grid lists the skills of one grade, and
 * LockInfoRefresh prices the locks kept in the proxy's LockIdList. Study sends the picked skill
 * with those locks, and a later notification clears them and redraws. Slots relies on the row that
 * CompanionInfo looks up, and LockInfoRefresh on the costs from ReadLockCosts, so those run first.
 */
#include "features/companions/window/potential/TovanPotentialViewMediator.h"

#include <algorithm>
#include <any>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/HeroPo.h"
#include "core/records/SystemParamPo.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/companions/window/TovanSkillTipsMediator.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Without an item proxy everything counts as not owned, so callers need no check of their own.
std::int32_t Owned(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

}  // namespace

// self_ is a shared cell holding this pointer. Widget callbacks keep only a weak reference to it,
// so they can outlive the mediator without reaching a dead object.
TovanPotentialViewMediator::TovanPotentialViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanPotentialViewMediator*>(this)) {
    quality = 3;
    // Looked up only here. If there is no facade yet the pointer stays null, and the handlers
    // return early on it.
    if (host::Facade* facade = host::Facade::Current()) tovanProxy = facade->RetrieveProxy<TovanProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanPotentialView>(TovanPotentialView::kAssetName,
                                                   {TovanPotentialView::kAssetName});
}

// self_ itself still exists while this body runs, so a callback's lock() could succeed; the null
// inside the cell is what stops it.
TovanPotentialViewMediator::~TovanPotentialViewMediator() { *self_ = nullptr; }

host::InterestTable<TovanPotentialViewMediator> TovanPotentialViewMediator::Interests() {
    using M = TovanPotentialViewMediator;
    return {
        {N::OPEN_TOVAN_POTENTIAL_VIEW, &M::OnOpen},
        {N::UPDATE_PARCEL_ITEM, &M::OnLockInfo},
        {N::UPDATE_TOVAN_SKILLLOCK_DATA, &M::OnLockInfo},
        {N::UPDATE_TOVAN_STUDYSKILL_SUCCESSED, &M::OnStudied},
        {N::UPDATE_TOVAN_INFO, &M::OnCompanion},
    };
}

// Entries are split at commas and each into item|count. "501|1,501|2,501|5" gives itemId 501 and
// counts {1, 2, 5}: one lock needs 1 item, two need 2 and three need 5.
TovanPotentialViewMediator::LockCosts TovanPotentialViewMediator::LockCostsOf(const std::string& param) {
    LockCosts costs;
    if (param.empty()) return costs;
    for (const std::string& entry : StringUtil::Split(param, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        const std::int32_t item = parts.empty() ? 0 : StringUtil::TryParseInt(parts[0]).value_or(0);
        const std::int32_t count = parts.size() < 2 ? 0 : StringUtil::TryParseInt(parts[1]).value_or(0);
        // The empty list marks the first entry, not an itemId of 0. If the first item does not
        // read, the id stays 0 even when later entries name one.
        if (costs.counts.empty()) costs.itemId = item;
        // Added even when the count did not read, because the position in the list stands for the
        // number of locks.
        costs.counts.push_back(count);
    }
    return costs;
}

// The values depend on the companion's lv, bone and real_zlqd, so the text has to be worked out
// again when another companion is shown.
std::optional<std::string> TovanPotentialViewMediator::ExpandedDescription(const HeroSkillPo& row,
                                                                           const TovanVO& vo) {
    if (row.descripParam.empty()) return row.descrip;
    const std::vector<std::string> values =
        TovanSkillTipsMediator::DescripParams(row.descripParam, vo.lv, vo.bone, vo.real_zlqd, true);
    if (values.empty() || values.size() > 5) return std::nullopt;
    return TovanProxy::Substitute(row.descrip, values);
}

void TovanPotentialViewMediator::OnOpen(const host::Notification& n) {
    // Listeners are added only when a view is first taken. Binding again on a view already held
    // would make each tap act twice.
    if (!view()) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. It needs the
        // exact type, so the body must hold a BaseUIView*, not a pointer to the derived view.
        auto* const* body = std::any_cast<BaseUIView*>(&n.Body());
        auto* tab = body ? dynamic_cast<TovanPotentialView*>(*body) : nullptr;
        if (!tab) return;
        tovanPotentialView = tab;
        // Comes before BindControls, which walks the slots and the lock item cell made here.
        tab->BindParts();
        ResetSelection();
        BindControls();
        SetLabels();
    }
    Initialise();
}

void TovanPotentialViewMediator::OnLockInfo() {
    if (view()) LockInfoRefresh();
}

void TovanPotentialViewMediator::OnStudied() {
    if (!view() || !tovanProxy) return;
    // The locks applied to the study just finished. They go before the redraw, so that the lock
    // count reads 0/3 and the price falls back to 0.
    tovanProxy->LockIdList.clear();
    Slots();
    Grid();
    LockInfoRefresh();
    if (tovanProxy->curTovanVO)
        host::UserLines::Say("companions: the study is done, " + tovanProxy->curTovanVO->name + " holds " +
                             std::to_string(tovanProxy->curTovanVO->skillListB.size()) + " of " +
                             std::to_string(skillSlot) + " passive skills");
}

void TovanPotentialViewMediator::OnCompanion() {
    if (!view() || !tovanProxy) return;
    tovanProxy->LockIdList.clear();
    // Also refreshes po, from which Slots takes the number of open slots. When no row is found the
    // slots and grid keep what they showed, though the locks are already cleared.
    if (!CompanionInfo()) return;
    Slots();
    LockInfoRefresh();
    Grid();
}

// Run for a newly taken view. Setting curLockItemId to 0 matters most, since ReadLockCosts takes
// the item from the table only while it is 0.
void TovanPotentialViewMediator::ResetSelection() {
    curTovanSkillId = 0;
    curLockItemId = 0;
    curLearnSkillId = 0;
    curItemId = 0;
    isItemCountEnough = false;
    isShowAlreadyOwnedSkill = false;
    quality = 3;
}

void TovanPotentialViewMediator::BindControls() {
    TovanPotentialView* tab = view();
    std::weak_ptr<TovanPotentialViewMediator*> self = self_;
    // Wraps an action on the mediator as a callback that accepts any arguments and drops them, so
    // one form fits both the toggles and the item cell's click.
    auto with = [self](auto action) {
        return [self, action](auto&&...) {
            if (const auto m = self.lock(); m && *m) action(**m);
        };
    };
    using M = TovanPotentialViewMediator;
    // Needs the reported state, which the wrapper above would drop.
    if (tab->showToggle)
        tab->showToggle->onValueChanged.AddListener([self](bool on) {
            if (const auto m = self.lock(); m && *m) (*m)->SetOwnedOnly(on);
        });
    // Whichever grade toggle changes last decides the grade, whatever state it reports.
    if (tab->tog_lower) tab->tog_lower->onValueChanged.AddListener(with([](M& m) { m.SetGrade(3); }));
    if (tab->tog_high) tab->tog_high->onValueChanged.AddListener(with([](M& m) { m.SetGrade(4); }));
    for (TovanSkillItem* slot : tab->skillInfoList)
        slot->OnClickAction = [self](TovanSkillItem& tapped) {
            if (const auto m = self.lock(); m && *m) (*m)->OnSlotTap(tapped);
        };
    BindClick(tab->btn_lock, self, [](M& m) { m.LockToggle(); });
    BindClick(tab->btn_learn, self, [](M& m) { m.Study(); });
    BindClick(tab->btn_tuJing, self, [](M& m) {
        m.SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{m.curItemId, 1});
    });
    // Reads curLockItemId at the tap, not now: at this point ResetSelection has just set it to 0
    // and ReadLockCosts has not run yet.
    auto lockWays = [](M& m) {
        m.SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{m.curLockItemId, 1});
    };
    BindClick(tab->addBtn, self, lockWays);
    if (tab->costItem) tab->costItem->SetOnClickAction(with(lockWays));
    // The help taps touch only the view, so they go through a handle and do nothing once it gives
    // null.
    host::Handle<TovanPotentialView> held(tab);
    BindClick(tab->btn_help, self, [held](M&) {
        if (TovanPotentialView* v = held.Get()) SetShown(v->gb_helpTip, true);
    });
    BindClick(tab->btn_helpClose, self, [held](M&) {
        if (TovanPotentialView* v = held.Get()) SetShown(v->gb_helpTip, false);
    });
}

// These texts do not depend on the companion, so they are set once per view and not in Initialise.
void TovanPotentialViewMediator::SetLabels() {
    TovanPotentialView* tab = view();
    const std::pair<host::Text*, const char*> labels[] = {
        {tab->txt_prompt, "Tovan_jxsyyyjns"},     {tab->txt_prompt1, "Tovan_yxjn"},
        {tab->txt_prompt2, "Tovan_ysdf"},         {tab->txt_prompt3, "Tovan_gzsm"},
        {tab->txt_noHave, "Tovan_nhmyjnsqbtgg"},  {tab->txt_tab_lower, "Tovan_dj"},
        {tab->txt_tab_high, "Tovan_gj"},          {tab->txt_btn_tuJing, "Tovan_hqtj"},
        {tab->txt_btn_alreadyLearn, "Tovan_yxx"}, {tab->txt_lock_prompt, "Tovan_sdxh"},
        {tab->txt_btn_lock, "Tovan_sd"},          {tab->txt_btn_learn, "Tovan_learning"},
    };
    for (const auto& [text, key] : labels) SetTextOf(text, LocalizationText::GetText(key));
}

// Blanks the tab first and fills it afterwards, so an early return leaves neutral texts and hidden
// slots instead of the previous companion's data.
void TovanPotentialViewMediator::Initialise() {
    TovanPotentialView* tab = view();
    if (!tab || !tovanProxy) return;
    // Set before the check for a current companion, so an empty companion list hides the content
    // even though nothing else is filled.
    SetShown(tab->Content, !tovanProxy->tovanVOList.empty());
    if (!tovanProxy->curTovanVO) return;
    SetShown(tab->gb_have, true);
    SetShown(tab->gb_noHave, false);
    SetShown(tab->gb_helpTip, false);
    for (host::Text* text :
         {tab->txt_study_skillName, tab->txt_study_skillState, tab->txt_study_skillExplain})
        SetTextOf(text, "");
    SetShown(tab->gb_alreadyLearn, false);
    SetShown(tab->btn_tuJing, false);
    SetTextOf(tab->txt_tovan_name, "");
    SetTextOf(tab->txt_tovan_pingFen, "0");
    SetTextOf(tab->txt_tovan_lockCount, "0/0");
    SetTextOf(tab->txt_tovan_skillName, "");
    SetTextOf(tab->txt_tovan_skillExplain, "");
    for (TovanSkillItem* slot : tab->skillInfoList) slot->GetGameObject().SetActive(false);
    SetTextOf(tab->txt_itemCount, "0");
    // Without notify, because the listeners call SetGrade, which would rebuild the grid before the
    // companion's data is in place.
    if (tab->tog_lower) tab->tog_lower->SetIsOnWithoutNotify(true);
    if (tab->tog_high) tab->tog_high->SetIsOnWithoutNotify(false);
    tovanProxy->LockIdList.clear();
    if (!CompanionInfo()) return;
    Slots();
    // Before LockInfoRefresh, which needs both the price list and the lock item's id.
    ReadLockCosts();
    LockInfoRefresh();
    // The toggle and the two fields are set together. The silent setter does not reach
    // SetOwnedOnly, so a field left out would make Grid filter differently from what the toggles
    // show.
    if (tab->showToggle) tab->showToggle->SetIsOnWithoutNotify(false);
    isShowAlreadyOwnedSkill = false;
    quality = 3;
    Grid();
    host::UserLines::Say("companions: potential of " + tovanProxy->curTovanVO->name + ": " +
                         std::to_string(tovanProxy->curTovanVO->skillListB.size()) + " of " +
                         std::to_string(skillSlot) + " passive skills, " + std::to_string(skillList.size()) +
                         " books of grade " + std::to_string(quality));
}

// Looks up the companion's HeroPo row and keeps it in po for Slots. Returns false before touching
// a widget when there is no companion or no row. Callers must have checked the view and the proxy.
bool TovanPotentialViewMediator::CompanionInfo() {
    TovanPotentialView* tab = view();
    const std::shared_ptr<TovanVO>& vo = tovanProxy->curTovanVO;
    po = vo ? Tables().GetStaticData<HeroPo>(vo->templateId) : nullptr;
    if (!po) return false;
    tab->tovanHeadItem->UpdateTovanVo(vo, 1);
    SetTextOf(tab->txt_tovan_name, vo->name);
    SetTextOf(tab->txt_tovan_pingFen, "战力：" + std::to_string(vo->power));
    return true;
}

void TovanPotentialViewMediator::Slots() {
    TovanPotentialView* tab = view();
    const std::shared_ptr<TovanVO>& vo = tovanProxy->curTovanVO;
    if (!vo || !po) return;
    skillSlot = 0;
    // The first row of the companion's quality decides the open slots; with no such row the number
    // stays 0.
    for (const HeroTrainPo& row : Tables().GetStaticData<HeroTrainPo>())
        if (row.Quality == po->quality) {
            skillSlot = row.SkillSlot;
            break;
        }
    const std::vector<std::int32_t>& passive = vo->skillListB;
    for (std::size_t i = 0; i < tab->skillInfoList.size(); ++i) {
        TovanSkillItem& slot = *tab->skillInfoList[i];
        slot.GetGameObject().SetActive(true);
        slot.skillIndex = static_cast<std::int32_t>(i);
        // Held skills come first, then open slots, then closed ones. With 2 skills, skillSlot 4
        // and six slots, 0 and 1 show skills, 2 and 3 get state 8, and 4 and 5 get state 7. A held
        // skill is shown even if its index lies past skillSlot.
        if (i < passive.size())
            slot.UpdateSkill(passive[i], 3);
        else if (static_cast<std::int32_t>(i) < skillSlot)
            slot.UpdateSkill(0, 8);
        else
            slot.UpdateSkill(0, 7);
    }
    // Picks the first skill again after each redraw. With no skill held, the name and description
    // are left as they are.
    if (!passive.empty() && !tab->skillInfoList.empty()) SelectSlot(*tab->skillInfoList[0]);
}

void TovanPotentialViewMediator::OnSlotTap(TovanSkillItem& slot) {
    if (!tovanProxy || !tovanProxy->curTovanVO) return;
    // An empty or closed slot keeps the skill it last showed; its tap means nothing.
    if (slot.skillIndex < 0 ||
        static_cast<std::size_t>(slot.skillIndex) >= tovanProxy->curTovanVO->skillListB.size())
        return;
    SelectSlot(slot);
}

// The selection is kept as a skill id, and every slot gets that id to set its own mark. LockToggle
// later finds its target by that mark.
void TovanPotentialViewMediator::SelectSlot(TovanSkillItem& slot) {
    TovanPotentialView* tab = view();
    curTovanSkillId = slot.skillId;
    for (TovanSkillItem* other : tab->skillInfoList) other->UpdateSelect(curTovanSkillId);
    const HeroSkillPo* row = Tables().GetStaticData<HeroSkillPo>(curTovanSkillId);
    if (!row || !tovanProxy->curTovanVO) return;
    SetTextOf(tab->txt_tovan_skillName, row->name);
    if (const std::optional<std::string> text = ExpandedDescription(*row, *tovanProxy->curTovanVO))
        SetTextOf(tab->txt_tovan_skillExplain, *text);
}

// A missing row reads like an empty text: no counts, so every lock costs 0.
void TovanPotentialViewMediator::ReadLockCosts() {
    const SystemParamPo* row = Tables().GetStaticData<SystemParamPo>(kLockCost);
    const LockCosts costs = LockCostsOf(row ? row->param : std::string());
    costNum = costs.counts;
    // An id once set is kept over later opens of the same view, while the counts are read anew
    // each time.
    if (curLockItemId == 0) curLockItemId = costs.itemId;
}

void TovanPotentialViewMediator::LockInfoRefresh() {
    TovanPotentialView* tab = view();
    if (!tab || !tovanProxy) return;
    const std::int32_t owned = Owned(curLockItemId);
    const std::size_t locks = tovanProxy->LockIdList.size();
    // The price for the locks held now, not a sum over them: with counts {1, 2, 5}, two locks need
    // 2. No locks, or more than the list covers, need 0.
    NeedCostItem = locks > 0 && locks <= costNum.size() ? costNum[locks - 1] : 0;
    if (tab->costItem) {
        tab->costItem->UpdateObjRef();
        tab->costItem->UpdateItemCellView(curLockItemId);
    }
    const std::string need = std::to_string(NeedCostItem);
    // Owning none counts as short even when 0 are needed, which keeps addBtn in reach. Study
    // therefore tests NeedCostItem as well as isItemCountEnough.
    if (owned == 0 || owned < NeedCostItem) {
        SetShown(tab->addBtn, true);
        isItemCountEnough = false;
        SetTextOf(tab->txt_itemCount, "<color=#ff0000>" + std::to_string(owned) + "</color>/" + need);
    } else {
        SetShown(tab->addBtn, false);
        isItemCountEnough = true;
        SetTextOf(tab->txt_itemCount, std::to_string(owned) + "/" + need);
    }
    SetTextOf(tab->txt_tovan_lockCount, std::to_string(locks) + "/3");
}

// The grade is kept even without a view, but only a present view is redrawn.
void TovanPotentialViewMediator::SetGrade(std::int32_t grade) {
    quality = grade;
    if (view()) Grid();
}

void TovanPotentialViewMediator::SetOwnedOnly(bool on) {
    isShowAlreadyOwnedSkill = on;
    if (view()) Grid();
}

TovanSkillItem* TovanPotentialViewMediator::MakeGridCell() {
    TovanPotentialView* tab = view();
    host::GameObject& made = host::GameObject::Instantiate(*tab->skillCell, tab->skillParent);
    // The copy is already a child when it is counted, so the first one becomes skill0.
    made.SetName("skill" + std::to_string(tab->skillParent->ChildCount() - 1));
    TovanSkillItem& cell = made.GetOrAddComponent<TovanSkillItem>();
    cell.Bind();
    std::weak_ptr<TovanPotentialViewMediator*> self = self_;
    cell.OnClickAction = [self](TovanSkillItem& tapped) {
        if (const auto m = self.lock(); m && *m) (*m)->OnGridTap(tapped);
    };
    return &cell;
}

// Cells are kept and reused, never destroyed: all are hidden, missing ones are made, and the first
// ones are shown again. With 8 cells and 5 skills, the last 3 stay hidden.
void TovanPotentialViewMediator::Grid() {
    TovanPotentialView* tab = view();
    if (!tab) return;
    skillList.clear();
    // With the owned-only switch on, a skill is listed only if its book is in the parcel; whether
    // the companion has learned it plays no part.
    for (const HeroSkillPo& row : Tables().GetStaticData<HeroSkillPo>())
        if (row.quality == quality && (!isShowAlreadyOwnedSkill || Owned(row.itemId) > 0))
            skillList.push_back(&row);
    host::GameObject& parent = *tab->skillParent;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) parent.GetChild(i).SetActive(false);
    while (parent.ChildCount() < skillList.size()) MakeGridCell();
    for (std::size_t i = 0; i < skillList.size(); ++i) {
        host::GameObject& child = parent.GetChild(i);
        child.SetActive(true);
        if (auto* cell = child.GetComponent<TovanSkillItem>()) {
            cell->skillIndex = static_cast<std::int32_t>(i);
            cell->UpdateSkill(skillList[i]->id, 4);
        }
    }
    // Hiding gb_have takes the study panel and its learn button along, so the earlier pick in
    // curLearnSkillId cannot be sent from here.
    if (skillList.empty()) {
        SetShown(tab->gb_have, false);
        SetShown(tab->gb_noHave, true);
        return;
    }
    // Each rebuild moves the pick back to the first cell, so a change of grade or filter does not
    // leave a skill picked that is no longer listed.
    if (auto* first = parent.GetChild(0).GetComponent<TovanSkillItem>()) SelectGridCell(*first);
    SetShown(tab->gb_have, true);
    SetShown(tab->gb_noHave, false);
}

void TovanPotentialViewMediator::OnGridTap(TovanSkillItem& cell) {
    if (view()) SelectGridCell(cell);
}

void TovanPotentialViewMediator::SelectGridCell(TovanSkillItem& cell) {
    TovanPotentialView* tab = view();
    const HeroSkillPo* row = cell.skillPo;
    // A cell without a row changes nothing, and the earlier pick stays.
    if (!row) return;
    curItemId = row->itemId;
    curLearnSkillId = row->id;
    host::GameObject& parent = *tab->skillParent;
    // Runs over hidden cells too, so none keeps an old mark for when it is reused.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (auto* other = parent.GetChild(i).GetComponent<TovanSkillItem>())
            other->UpdateSelect(curLearnSkillId);
    if (tab->study_skillItem) tab->study_skillItem->UpdateSkill(row->id, 0);
    SetTextOf(tab->txt_study_skillName, row->name);
    // The raw description, unlike in SelectSlot, where the companion's values are put in.
    SetTextOf(tab->txt_study_skillExplain, row->descrip);
    const bool learned = tovanProxy && tovanProxy->getSkillisHave(row->id);
    SetShown(tab->gb_alreadyLearn, learned);
    if (learned) {
        SetTextOf(tab->txt_study_skillState, LocalizationText::GetText("Tovan_yxx"));
        SetShown(tab->btn_tuJing, false);
        SetShown(tab->btn_learn, false);
        return;
    }
    SetTextOf(tab->txt_study_skillState, LocalizationText::GetText("Tovan_wxx"));
    const std::int32_t books = Owned(curItemId);
    // Exactly one of the two buttons shows: the way to get the book at 0 owned, or learning from 1
    // up.
    SetShown(tab->btn_tuJing, books < 1);
    SetShown(tab->btn_learn, books > 0);
}

// Locks or unlocks the slot that is marked as selected. LockIdList holds the ids of the locked
// skills, and its size sets both the price and the limit of three.
void TovanPotentialViewMediator::LockToggle() {
    TovanPotentialView* tab = view();
    if (!tab || !tovanProxy || !tovanProxy->curTovanVO) return;
    if (tovanProxy->curTovanVO->skillListB.empty()) {
        PopTips::ShowPopTips("当前没有技能！");
        return;
    }
    TovanSkillItem* target = nullptr;
    for (TovanSkillItem* slot : tab->skillInfoList)
        if (slot->Selected && slot->Selected->ActiveSelf()) {
            target = slot;
            break;
        }
    if (!target) return;
    std::vector<std::int32_t>& locks = tovanProxy->LockIdList;
    const auto at = std::find(locks.begin(), locks.end(), target->skillId);
    const bool locked = at != locks.end();
    // At the limit only an unlock can go through, so no price is checked here.
    if (locks.size() >= kMostLocks) {
        if (!locked) {
            PopTips::ShowPopTips("最多只能锁定三个技能！");
            return;
        }
        target->UpdateCantUse();
        locks.erase(at);
    } else {
        if (!locked) {
            // The price the list will have after this lock: with one lock held and counts {1, 2,
            // 5}, it is costNum[1], so 2 items. Unlocking skips this check.
            const std::int32_t cost = locks.size() < costNum.size() ? costNum[locks.size()] : 0;
            if (Owned(curLockItemId) < cost) {
                PopTips::ShowPopTips("锁定技能的道具不足！");
                return;
            }
        }
        target->UpdateCantUse();
        // isLock is read after UpdateCantUse, so the list follows the state the slot ended in. If
        // that agrees with the list already, nothing is added or removed.
        if (target->isLock && !locked)
            locks.push_back(target->skillId);
        else if (!target->isLock && locked)
            locks.erase(at);
    }
    // Has to follow the change to the list, since the price and the count are taken from its size.
    LockInfoRefresh();
    host::UserLines::Say("companions: " + std::to_string(locks.size()) +
                         " passive skills locked, lock items " +
                         (tab->txt_itemCount ? tab->txt_itemCount->text : std::string()));
}

void TovanPotentialViewMediator::Study() {
    if (!view() || !tovanProxy || !tovanProxy->curTovanVO) return;
    // At least one open slot must be left unlocked: with skillSlot 2, two locks are refused and
    // one passes. A skillSlot of 0 refuses every study.
    if (static_cast<std::int32_t>(tovanProxy->LockIdList.size()) >= skillSlot) {
        PopTips::ShowPopTips("当前没有可用的技能格子!");
        return;
    }
    // Stops only when the locks cost something. Without locks the need is 0, and owning no lock
    // item does not matter.
    if (!isItemCountEnough && NeedCostItem != 0) {
        PopTips::ShowPopTips("道具不足！");
        return;
    }
    host::UserLines::Say("companions: " + tovanProxy->curTovanVO->name + " studies skill " +
                         std::to_string(curLearnSkillId) + " with " +
                         std::to_string(tovanProxy->LockIdList.size()) + " locks");
    // Nothing changes locally here; the slots are redrawn when the success notification reaches
    // OnStudied.
    tovanProxy->RequestTovanLearnPassiveSkill(tovanProxy->curTovanVO->id, curLearnSkillId,
                                              tovanProxy->LockIdList);
}
