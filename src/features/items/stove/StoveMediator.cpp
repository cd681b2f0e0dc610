/*
 * Runs the stove page through its idle, material and reward phases. Opening the page binds its
 * controls and picks idle or material from the stove's state; the arrival of the material list
 * shows the material phase, and the arrival of rewards shows the reward phase. Requests leave as
 * notifications, and the answers are copied from the stove model into materialList and
 * rewaredList, which the fill methods read. updateText loads the record behind RecommendTimes, so
 * on opening it has to run before the phase is chosen. The roulette itself belongs to the page,
 * which gets its cell count, index and claim action from here.
 */
#include "features/items/stove/StoveMediator.h"

#include <algorithm>
#include <any>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/GameSystemPo.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveAddMaterial.h"
#include "features/items/stove/StoveLvPo.h"
#include "features/items/stove/StovePo.h"
#include "features/items/stove/StoveProxy.h"
#include "features/items/stove/StoveView.h"
#include "features/items/stove/StoveViews.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/RowWidget.h"

using N = NotificationConstant;

namespace {

constexpr float kFlySeconds = 0.3f;
// The local position from which each reward cell flies to its own place.
constexpr glm::vec3 kRewardStart{200, -180, 0};
constexpr float kPulseScale = 0.95f;
constexpr float kPulseSeconds = 1;

std::string Text(std::string_view key) { return LocalizationText::GetText(key); }

// Without a role model the level is 0, which then goes through the same range search as a real
// one.
std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

std::int32_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

const NewItemPo* ItemRow(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

// Serves the log lines; an item without a record is named by its id.
std::string ItemName(std::int32_t itemId) {
    const NewItemPo* row = ItemRow(itemId);
    return row ? row->name : std::to_string(itemId);
}

// An absent sprite clears the image, so a reused slot does not keep the picture of the item
// before.
void SetSprite(host::Image* image, const std::optional<host::Sprite>& sprite) {
    if (image) image->sprite = sprite.value_or(host::Sprite{});
}

}  // namespace

// self_ is a shared slot holding this mediator's address. The page's actions take weak references
// to it, so they can outlive the mediator without calling into it.
StoveMediator::StoveMediator() : TableMediator(NAME), self_(std::make_shared<StoveMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        stoveProxy = facade->RetrieveProxy<StoveProxy>();
        // The role model is read at each use, as it is here at construction.
        facade->RetrieveProxy<RoleInfoProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    RegisterStoveViews();
}

// The page can outlive the mediator, so the slot is set to null and the page's claim action is
// emptied.
StoveMediator::~StoveMediator() {
    *self_ = nullptr;
    if (StoveView* view = View()) view->SendReward = {};
}

host::InterestTable<StoveMediator> StoveMediator::Interests() {
    using M = StoveMediator;
    return {
        {N::STOVE_OPEN, &M::OnStoveOpen},
        {N::STOVE_NEEDMATERAIL, &M::OnNeedMaterial},
        {N::UPDATE_PARCEL_ITEM, &M::OnBagChanged},
        {N::UPDATE_TEMP_ITEM, &M::OnBagChanged},
        {N::STOVE_REWARED, &M::OnRewared},
        {N::STOVE_UPDATE, &M::OnStoveUpdate},
        {N::STOVE_REDPOINT, &M::OnRedPoint},
        {N::CULTURE_STOVE_REDPOINT, &M::OnCultureRedPoint},
        {N::ONEKEYADD_RESPONSE, &M::OnOneKeyAddResponse},
    };
}

StoveProxy* StoveMediator::Stove() {
    if (!stoveProxy) stoveProxy = StoveProxy::Current();
    return stoveProxy;
}

// Clears just the auto-add choice; the toggle shows the new value when the page is next opened.
void StoveMediator::Reset() { autoAdd = false; }

const char* StoveMediator::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Idle:
            return "idle";
        case Phase::Material:
            return "material";
        case Phase::Reward:
            return "reward";
        case Phase::None:
            break;
    }
    return "none";
}

// Splits S openings into rounds of P and gives the round and the place in it. With P = 10, S = 0
// gives {0, 0}, 7 gives {1, 7}, 10 gives {1, 10} and 11 gives {2, 1}, as long as the round stays
// under its cap.
std::pair<std::int32_t, std::int32_t> StoveMediator::RoundOf(std::int32_t S, std::int32_t P) {
    // The server sends a positive count; anything else divides nothing.
    if (P <= 0) return {0, 0};
    std::int32_t round = S / P + (S % P != 0 ? 1 : 0);
    // The cap holds the round number only; the progress is still taken from the full S.
    round = std::min(round, kMaxRound);
    std::int32_t progress = S % P;
    // A finished round reads P of P rather than 0 of P. updateText relies on this to tell a full
    // round from one under way.
    if (progress == 0 && S != 0) progress = P;
    return {round, progress};
}

// Searches from the last record back, so where two level ranges overlap the later record wins.
// Both ends belong to the range, and a level outside every range gives null.
const StovePo* StoveMediator::getStovePo(std::int32_t roleLevel) {
    const auto& rows = StaticDataManager::Instance().GetStaticData<StovePo>();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const StovePo& row = *it;
        if (row.lv <= roleLevel && roleLevel <= row.maxLv) return &row;
    }
    return nullptr;
}

// Gives 0 until updateText has loaded the record, and with a limit of 0 an opening count of 0
// already looks used up.
std::int32_t StoveMediator::RecommendTimes() const {
    return stoveSystemPo ? stoveSystemPo->recommendTimes : 0;
}

// Without an item model this is false, which holds back both the open button and the automatic
// opening.
bool StoveMediator::BagHasFreeCell() const {
    const ItemProxy* items = ItemProxy::Current();
    return items && items->canPutinBackpack();
}

void StoveMediator::OnStoveOpen(const host::Notification& n) {
    // The body must hold a BaseUIView*; the dynamic_cast then turns a page of another kind into
    // null, which ends in the log line.
    BaseUIView* const* page = std::any_cast<BaseUIView*>(&n.Body());
    auto* view = page ? dynamic_cast<StoveView*>(*page) : nullptr;
    if (!view) {
        host::UserLines::Say("stove: STOVE_OPEN without the stove page");
        return;
    }
    // A page already bound is kept, and the rest of the method works on that one.
    if (!stoveView) stoveView = view;
    StoveView& shown = *stoveView;
    shown.InitView();
    std::weak_ptr<StoveMediator*> self = self_;
    // The claim holds no reference to the mediator; it only sends the notification that
    // StoveCommand maps to GetStoveReaward.
    shown.SendReward = [] {
        host::UserLines::Say("stove: reward claimed");
        NotifyFacade(N::SEND_GETREALREAWARED);
    };
    ResetReward();
    BindControls();
    // Comes before ContrlStove, which compares the opening count with the limit loaded here.
    updateText();
    ContrlStove();
    // Both red points are static flags of the stove model, so a fresh page shows their present
    // state without waiting for the next red point notification.
    SetShown(shown.RedPoint, StoveProxy::showRedPoint);
    SetShown(shown.CultureStoveRedPoint, StoveProxy::CultureStoveRedPoint);
    // BindControls has just added the listener, so the kept choice is set without notifying;
    // otherwise opening the page would count as a change by the player.
    shown.AutoAddToggle->SetIsOnWithoutNotify(autoAdd);
}

void StoveMediator::BindControls() {
    StoveView* view = View();
    if (!view) return;
    std::weak_ptr<StoveMediator*> self = self_;
    BindClick(view->BtnCulture, self, &StoveMediator::BtnCultureOnClick);
    BindClick(view->BtnAddmaterial, self, &StoveMediator::BtnAddmaterialOnClick);
    BindClick(view->BtnOPenStove, self, &StoveMediator::BtnOPenStoveOnClick);
    BindClick(view->BtnReset, self, &StoveMediator::BtnResetOnClick);
    BindClick(view->BtnBack, self, &StoveMediator::BtnBackOnClick);
    BindClick(view->PropBtn, self, &StoveMediator::PropBtnOnClick);
    BindClick(view->OneKeyAddBtn, self, &StoveMediator::OneKeyAddBtnOnClick);
    BindClick(view->OneKeyAddCancel, self, &StoveMediator::HideOneKeyTip);
    BindClick(view->CloseBtn, self, &StoveMediator::HideOneKeyTip);
    BindClick(view->OneKeyAddConfirm, self, [](StoveMediator& mediator) {
        mediator.SendBuyMaterial();
        if (StoveView* shown = mediator.View()) SetShown(shown->OneKeyAddTip, false);
    });
    // The controls are bound again at each opening. Without this removal the listeners would pile
    // up, and one flip of the toggle would call AutoAddToggleChanged several times.
    view->AutoAddToggle->onValueChanged.RemoveAllListeners();
    view->AutoAddToggle->onValueChanged.AddListener([self](bool on) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->AutoAddToggleChanged(on);
    });
}

void StoveMediator::OnNeedMaterial() {
    StoveProxy* stove = Stove();
    // Copied before the page check, so a page opened later still finds the materials when
    // ContrlStove fills the slots. A model without a list counts as an empty one.
    materialList = stove && stove->StoveBaseInfo.needItemList ? *stove->StoveBaseInfo.needItemList
                                                              : std::vector<StoveIDandCount>{};
    if (!View()) return;
    ShowMaterialPhase();
    updateOpenStoveNeedMaterail();
    updateText();
}

void StoveMediator::OnBagChanged() {
    // With auto-add on, this refresh can itself open the stove once the last missing material
    // reaches the bag. The red point is checked even when no page is shown.
    if (StoveView* view = View(); view && view->IsShown()) updateOpenStoveNeedMaterail();
    if (StoveProxy* stove = Stove()) stove->checkRedPoint();
}

void StoveMediator::OnRewared() {
    if (!View()) return;
    StoveProxy* stove = Stove();
    rewaredList = stove && stove->StoveBaseInfo.rewardItemList ? *stove->StoveBaseInfo.rewardItemList
                                                               : std::vector<StoveIDandCount>{};
    rewaredIndex = stove ? stove->StoveBaseInfo.index : 0;
    // Needs the new list and index, since it passes the cell count and the index to the roulette.
    // It also hides all cells, so it has to run before showStoveReaward shows the new ones.
    ResetReward();
    showStoveReaward();
}

void StoveMediator::OnStoveUpdate() {
    if (View()) updateText();
}

void StoveMediator::OnRedPoint() {
    if (StoveView* view = View()) SetShown(view->RedPoint, StoveProxy::showRedPoint);
}

void StoveMediator::OnCultureRedPoint() {
    if (StoveView* view = View()) SetShown(view->CultureStoveRedPoint, StoveProxy::CultureStoveRedPoint);
}

void StoveMediator::OnOneKeyAddResponse() {
    if (View()) UpdateOneKey();
}

void StoveMediator::updateText() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    const StoveVO& vo = stove->StoveBaseInfo;
    SetShown(view->OneKeyAddMask, false);
    // Level 0 is shown as level 1 and takes that level's bonuses and fill.
    const std::int32_t level = vo.StoveLevel == 0 ? 1 : vo.StoveLevel;
    const StoveLvPo* lv = StaticDataManager::Instance().GetStaticData<StoveLvPo>(level);
    stoveSystemPo = StaticDataManager::Instance().GetStaticData<GameSystemPo>(StoveProxy::kStoveActivity);
    const std::int32_t recommend = RecommendTimes();

    view->StoveLevel->text = std::to_string(level);
    view->LocalizationExpInfo->SetMarkup(
        host::Markup::Own(Text("ExpAdd") + std::to_string(lv ? lv->expAdd : 0) + "%"));
    view->LocalizationExpInfo2->SetMarkup(
        host::Markup::Own(Text("MaterialAdd") + std::to_string(lv ? lv->itemAdd : 0)));
    view->LocalizationExp->SetMarkup(host::Markup::Own(Text("N_Exp")));
    view->CultureText->SetMarkup(host::Markup::Own(Text("Culture")));

    // The top level has nothing left to fill, so the text is hidden and the slider is full. Below
    // it, 40 of 160 sets the slider to 0.25, and a fill of 0 sets it to 0 instead of dividing.
    if (level >= StoveProxy::kMaxLevel) {
        SetShown(view->Experiecce, false);
        view->ExperiecceSlider->SetValue(1);
    } else {
        const std::int32_t fill = lv ? lv->stoveExp : 0;
        SetShown(view->Experiecce, true);
        view->Experiecce->text = std::to_string(vo.StoveEXP) + "/" + std::to_string(fill);
        view->ExperiecceSlider->SetValue(fill > 0 ? static_cast<float>(vo.StoveEXP) / static_cast<float>(fill)
                                                  : 0);
    }

    const std::int32_t per = vo.stepPerCount;
    const auto [round, progress] = RoundOf(vo.StoveCount, per);
    // StoveSuc is only taken down here; showStoveReaward puts it up. A full round leaves it alone,
    // so a text refresh while the rewards are on view does not remove it.
    if (per <= 0 || progress < per) SetShown(view->StoveSuc, false);
    view->LocalizationTaskLoopCount->SetMarkup(host::Markup::Own(
        TextFormat::FormatPositional(Text("StoveTask"), {std::to_string(round), std::to_string(progress), std::to_string(per)})));
    view->LocalizationTaskinfo->SetMarkup(host::Markup::Own(Text("TaskInfo")));

    view->Stoveinfo1->SetMarkup(host::Markup::Own(Text("StoveInfo1")));
    view->Stoveinfo2->SetMarkup(host::Markup::Own(Text("StoveInfo2")));
    view->StoveAddMaterialText->text = Text(vo.StoveCount < recommend ? "StoveOpen" : "Activity_ywc");
    view->StoveOpenText->SetMarkup(host::Markup::Own(Text("StoveMelting")));

    if (const StovePo* po = getStovePo(RoleLevel())) {
        const std::int32_t count = po->roundAwardList.value;
        // One piece shows no number; two or more do.
        SetShown(view->PropNum, count > 1);
        if (count > 1) view->PropNum->text = std::to_string(count);
        // Kept for PropBtnOnClick, which shows this item's tip and does nothing while it is null.
        rewaredPo = ItemRow(po->roundAwardList.id);
        if (rewaredPo) {
            SetSprite(view->PropQualityICon, rewaredPo->GetQualityIconSprite());
            SetSprite(view->PropICon, rewaredPo->GetItemIcon());
        }
    }

    view->BtnRestText->SetMarkup(host::Markup::Own(Text("reset")));
    view->LocalizationWeekCount->SetMarkup(host::Markup::Own(Text("OpenCount")));
    view->OpenCount->text = std::to_string(vo.StoveCount) + "/" + std::to_string(recommend);
    view->LevelTitleText->SetMarkup(host::Markup::Own(Text("StoveLv")));
    host::UserLines::Say("stove: level " + std::to_string(level) + ", experience " +
                         (level >= StoveProxy::kMaxLevel ? std::string("full") : view->Experiecce->text) +
                         ", round " + std::to_string(round) + " at " + std::to_string(progress) + "/" +
                         std::to_string(per) + ", openings " + view->OpenCount->text);
}

void StoveMediator::ContrlStove() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    SetShown(view->Effect, false);
    const StoveVO& vo = stove->StoveBaseInfo;
    // Used-up openings win over an open stove: with a limit of 20, count 20 is idle even when
    // isOpen is 1, while count 5 with isOpen 1 goes straight to the materials.
    if (vo.StoveCount >= RecommendTimes() || vo.isOpen != 1) {
        ShowIdle();
    } else {
        ShowMaterialPhase();
        updateOpenStoveNeedMaterail();
    }
}

void StoveMediator::ShowPhase(Phase phase) {
    StoveView* view = View();
    if (!view) return;
    using Parts = std::vector<host::Component*>;
    const Parts idle{
        view->StoveAni,   view->StoveBg,   view->StoveBtnBg, view->BtnAddmaterial, view->StoveAddMaterialText,
        view->Stoveinfo1, view->Stoveinfo2};
    const Parts material{
        view->StoveAni,          view->StoveBtnBg,   view->BtnOPenStove, view->StoveOpenText,
        view->Materialserquired, view->BtnReset,     view->BtnRestText,  view->LocalizationWeekCount,
        view->OpenCount,         view->OneKeyAddBtn, view->AutoAddToggle};
    const Parts reward{view->StoveRewardScroll, view->RewaredListParent, view->BtnBack, view->BtnBackText,
                       view->StoveRewardTopLine};
    const Parts* groups[] = {&idle, &material, &reward};
    // A phase other than Idle and Material takes the reward group, so passing None would not hide
    // everything.
    const std::size_t own = phase == Phase::Idle ? 0 : phase == Phase::Material ? 1 : 2;
    // The other groups are hidden before the phase's own group is shown, because the lists
    // overlap: StoveAni and StoveBtnBg are in both idle and material. The opposite order would
    // hide them again right after showing them.
    for (std::size_t g = 0; g < 3; ++g)
        if (g != own)
            for (host::Component* part : *groups[g]) SetShown(part, false);
    for (host::Component* part : *groups[own]) SetShown(part, true);
    // The parts are set at every call, but the log line is written only when the phase changes.
    if (phase_ != phase) {
        phase_ = phase;
        host::UserLines::Say(std::string("stove: the ") + PhaseName(phase) + " phase is shown");
    }
}

void StoveMediator::StartPulse() {
    StoveView* view = View();
    if (!view) return;
    view->stovePulse.Start(view->StoveAni->GetTransform(), glm::vec3(1), glm::vec3(kPulseScale),
                           kPulseSeconds);
}

void StoveMediator::ShowIdle() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    ShowPhase(Phase::Idle);
    // Stopped first, so StoveAni rests when the openings are used up and pulses again only while
    // some remain.
    view->stovePulse.Stop();
    if (stove->StoveBaseInfo.StoveCount < RecommendTimes()) StartPulse();
}

void StoveMediator::ShowMaterialPhase() { ShowPhase(Phase::Material); }

void StoveMediator::ShowRewardPhase() { ShowPhase(Phase::Reward); }

// Fills the slots from materialList and the bag, settles CanOpen, plays the fly-in if one was
// asked for and may open the stove. It runs for a new list, a bag change and the opening of the
// page, so every step has to bear being repeated.
void StoveMediator::updateOpenStoveNeedMaterail() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    // Starts true and is withdrawn by a lacking material, so one shortage among several is enough
    // to block the opening.
    view->CanOpen = true;
    std::string said;
    for (std::size_t k = 0; k < materialList.size(); ++k) {
        const StoveIDandCount& need = materialList[k];
        const std::int32_t owned = BagCount(need.itemId);
        const bool lacking = owned < need.itemCount;
        if (lacking) view->CanOpen = false;
        said += (said.empty() ? "" : ", ") + ItemName(need.itemId) + " " + std::to_string(owned) + "/" +
                std::to_string(need.itemCount);
        const auto slot = static_cast<std::int32_t>(k);
        // A material past the last slot is not drawn, but it has already counted towards CanOpen
        // and the log line.
        if (slot >= StoveView::kMaterialSlots) continue;
        // Blocks 1 to 5 hold the parts of a slot under the same slot number: 1 the click area, 2
        // the quality picture, 3 the icon, 4 the mark for a shortage and 5 the count.
        for (std::int32_t block = 1; block < 6; ++block)
            if (host::GameObject* part = view->MaterialChild(block, slot)) part->SetActive(true);
        // Only the held count changes colour; with 2 held of 5, the 2 is red and the rest keeps
        // the normal colour.
        if (host::GameObject* count = view->MaterialChild(5, slot))
            if (auto* text = count->GetComponent<host::Text>())
                text->SetMarkup(host::Markup::Own(
                    std::string(lacking ? "<color=#ca0f31>" : "<color=#17334b>") + std::to_string(owned) +
                    "</color><color=#17334b>/" + std::to_string(need.itemCount) + "</color>"));
        if (const NewItemPo* row = ItemRow(need.itemId)) {
            if (host::GameObject* quality = view->MaterialChild(2, slot))
                SetSprite(quality->GetComponent<host::Image>(), row->GetCircularQualityIconSprite());
            if (host::GameObject* icon = view->MaterialChild(3, slot))
                SetSprite(icon->GetComponent<host::Image>(), row->GetItemIcon());
        }
        if (host::GameObject* area = view->MaterialChild(1, slot)) {
            // An area keeps one click component across refreshes; just its id and action are set
            // anew, so a slot that now shows another material leads to that one.
            StoveAddMaterial& add = area->GetOrAddComponent<StoveAddMaterial>();
            add.setId(need.itemId);
            add.onClick = [](std::int32_t itemId) {
                NotifyFacade(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{itemId, 1});
            };
        }
        // The loop above switched block 4 on together with the others; here it goes off again when
        // enough is held.
        if (host::GameObject* mark = view->MaterialChild(4, slot)) mark->SetActive(lacking);
    }
    // The slots past the list show nothing.
    for (auto slot = static_cast<std::int32_t>(materialList.size()); slot < StoveView::kMaterialSlots; ++slot)
        for (std::int32_t block = 1; block < 6; ++block)
            if (host::GameObject* part = view->MaterialChild(block, slot)) part->SetActive(false);
    host::UserLines::Say("stove: materials [" + said + "]" +
                         (view->CanOpen ? ", all present" : ", some missing"));

    // Set by BtnAddmaterialOnClick and used up here, so the fly-in plays once for a request and
    // not at every bag change.
    if (isPlay) {
        isPlay = false;
        host::GameObject& group = view->Materialserquired->GetGameObject();
        // The resting places are read once, before the first fly-in moves a child. Read later,
        // they could be taken in mid-flight and become the wrong targets.
        if (metaPositionList.empty())
            for (std::size_t i = 0; i < group.ChildCount(); ++i)
                metaPositionList.push_back(group.GetChild(i).GetTransform().LocalPosition());
        const glm::vec3 from = view->StoveBtnBg->GetTransform().LocalPosition();
        for (std::size_t i = 0; i < group.ChildCount() && i < metaPositionList.size(); ++i) {
            host::Transform& child = group.GetChild(i).GetTransform();
            child.SetLocalPosition(from);
            host::TweenManager::Instance().Start(
                host::Tweens::LocalMove(child, metaPositionList[i], kFlySeconds));
        }
    }

    SetShown(view->Effect, false);
    // A shortage ends the method here with the effect off, so the automatic opening below is
    // reached only with everything in the bag.
    if (!view->CanOpen) {
        view->stovePulse.Rewind();
        return;
    }
    SetShown(view->Effect, true);
    view->stovePulse.Stop();
    if (stove->StoveBaseInfo.StoveCount < RecommendTimes()) StartPulse();
    // The stove opens without a click only with auto-add on, oneKeyAdd not set and a free bag cell
    // for the result.
    if (autoAdd && !oneKeyAdd && BagHasFreeCell()) {
        host::UserLines::Say("stove: every material is in the bag, the stove opens by itself");
        NotifyFacade(N::SEND_OPEN_STOVE);
    }
}

void StoveMediator::ResetReward() {
    StoveView* view = View();
    if (!view) return;
    const std::vector<ItemCellView*> cells = view->RewardCells();
    for (ItemCellView* cell : cells)
        if (cell) cell->GetGameObject().SetActive(false);
    // The roulette gets the number of cells that can really be shown: 8 rewards on a page with 6
    // cells count as 6. showStoveReaward uses the same minimum, so both agree.
    const std::size_t shown = std::min(rewaredList.size(), cells.size());
    view->ResetRoulette(static_cast<std::int32_t>(shown), rewaredIndex);
}

void StoveMediator::showStoveReaward() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    ShowRewardPhase();
    const StoveVO& vo = stove->StoveBaseInfo;
    // A multiple of stepPerCount ends a round: with 5 to a round, count 10 shows StoveSuc and 12
    // does not. The first test also keeps the remainder from dividing by 0.
    if (vo.stepPerCount > 0 && vo.StoveCount % vo.stepPerCount == 0) SetShown(view->StoveSuc, true);
    const std::vector<ItemCellView*> cells = view->RewardCells();
    // Taken once, before any cell is moved to kRewardStart. A null cell stores a zero position so
    // that the indexes still match those of the cells.
    if (tagertPositionList.empty())
        for (ItemCellView* cell : cells)
            tagertPositionList.push_back(cell ? cell->GetTransform().LocalPosition() : glm::vec3(0));
    const std::size_t shown = std::min(rewaredList.size(), cells.size());
    if (shown < rewaredList.size())
        host::UserLines::Say("stove: the page holds " + std::to_string(cells.size()) + " of " +
                             std::to_string(rewaredList.size()) + " rewards");
    std::string said;
    // Claimed once the roulette ends, or at once when the page goes away before.
    view->RewardPending = shown > 0;
    for (std::size_t i = 0; i < shown; ++i) {
        said += (said.empty() ? "" : ", ") + ItemName(rewaredList[i].itemId) + " x" +
                std::to_string(rewaredList[i].itemCount);
        ItemCellView* cell = cells[i];
        if (!cell) continue;
        cell->GetGameObject().SetActive(true);
        cell->UpdateItemCellView2(rewaredList[i].itemId, rewaredList[i].itemCount, false);
        cell->UpdateSelect(false);
        host::Transform& place = cell->GetTransform();
        place.SetLocalPosition(kRewardStart);
        auto fly = host::Tweens::LocalMove(place, tagertPositionList[i], kFlySeconds);
        // All flights take the same time, so the end of the last one stands for all and lets the
        // roulette run. The handle covers a page destroyed in flight, and RewardPending keeps the
        // roulette from starting when it has been cleared meanwhile.
        if (i + 1 == shown) {
            host::Handle<StoveView> owner(view);
            fly->OnComplete([owner] {
                if (owner && owner->RewardPending) owner->PlayAni = true;
            });
        }
        // The tween is handed over to the manager here, so its completion action has to be
        // attached before this line.
        host::TweenManager::Instance().Start(std::move(fly));
    }
    host::UserLines::Say("stove: rewards [" + said + "]");
}

void StoveMediator::BtnCultureOnClick() {
    StoveView* view = View();
    if (!view) return;
    host::GameObject& panel = view->CultureStove->GetGameObject();
    panel.SetActive(true);
    // The body is a host::GameObject*, the exact type OnShowCultureStove casts to; another pointer
    // type would be refused there.
    NotifyFacade(N::SHOW_CULTURESTOVE, &panel);
}

void StoveMediator::BtnAddmaterialOnClick() {
    StoveView* view = View();
    StoveProxy* stove = Stove();
    if (!view || !stove) return;
    view->stovePulse.Pause();
    if (stove->StoveBaseInfo.StoveCount >= RecommendTimes()) {
        PopTips::ShowPopTips(Text("StoveOpenNotEnough"));
        return;
    }
    // Set before the request goes out, so the fly-in is ready however soon the material list
    // arrives.
    isPlay = true;
    host::UserLines::Say("stove: asks for the materials");
    NotifyFacade(N::SEND_GET_STOVE_NEEDMATERAIL);
}

void StoveMediator::BtnOPenStoveOnClick() {
    StoveView* view = View();
    if (!view || !BagHasFreeCell()) return;
    // A shortage goes to AutoFill with auto-add on and to a tip with it off. With everything
    // present the stove opens whatever the toggle says.
    if (autoAdd && !view->CanOpen) {
        AutoFill();
    } else if (view->CanOpen) {
        host::UserLines::Say("stove: opens the stove");
        NotifyFacade(N::SEND_OPEN_STOVE);
    } else {
        PopTips::ShowPopTips(Text("MaterialNotEnough"));
    }
}

void StoveMediator::BtnResetOnClick() {
    StoveProxy* stove = Stove();
    if (!stove) return;
    const StoveVO& vo = stove->StoveBaseInfo;
    // The reset limit is checked first. After that a reset needs a round under way: with 5 to a
    // round, counts 3 and 7 pass, while 0, 5 and 10 get the tip.
    if (vo.ResetTimes >= kResetLimit) {
        PopTips::ShowPopTips(Text("ResetMaterialNotEnough"));
    } else if (vo.StoveCount != 0 && vo.stepPerCount > 0 && vo.StoveCount % vo.stepPerCount != 0) {
        // The record for the role's level travels as the body; when no range fits, the
        // notification goes out without one.
        if (const StovePo* po = getStovePo(RoleLevel()))
            NotifyFacade(N::RESET_STOVEMATERIAL_COUNT, *po);
        else
            NotifyFacade(N::RESET_STOVEMATERIAL_COUNT);
    } else {
        PopTips::ShowPopTips(Text("CantResetMaterial"));
    }
}

void StoveMediator::BtnBackOnClick() {
    StoveView* view = View();
    // Back is ignored while PlayAni is set, so the button cannot switch to idle in the middle of
    // the roulette.
    if (!view || view->PlayAni) return;
    ShowIdle();
}

void StoveMediator::PropBtnOnClick() {
    StoveView* view = View();
    if (!view || !rewaredPo) return;
    PropTip::Show(*rewaredPo, view->BtnCulture->GetGameObject().GetComponent<host::RectTransform>(), nullptr);
}
