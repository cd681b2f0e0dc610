/*
 * Runs the popup that feeds seal items to a complete suit to advance its stage. OnOpen shows the
 * held view or opens the screen; Take wires a new view and builds the suit buttons; Init then goes
 * through ChooseRank and ChooseSuit to DrawRight. ChooseSeal puts a seal in tempItemVO, and Feed
 * sends its bag index with suitId. Sending changes nothing locally: the success notification
 * reaches OnUpStaged, which redraws from the model. A button's active state also records whether
 * its rank is open, so OrderLeft hides all buttons before ChooseRank flips them.
 */
#include "features/soulstone/upstage/SoulStoneUpStageMediator.h"

#include <algorithm>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/SoulStonePopupPlace.h"
#include "features/soulstone/cells/SoulIndivOperationItem.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "features/soulstone/suits/SuitCommponentBtn.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

// The look of the stage advance: stars lit up to the stage, no lock, count or recommendation.
constexpr int kStageLook = 2;

void Tip(const char* text) { PopTips::ShowPopTips(LocalizationText::GetText(text)); }

// The part's own name: what follows the "·" of "suit·part".
std::string PartName(const std::string& suitPartsName) {
    // The separator takes more than one byte in UTF-8, so the cut skips dot.size() bytes; "A·B"
    // gives "B", and a name without the separator comes back whole.
    static const std::string dot = "·";
    const std::size_t at = suitPartsName.find(dot);
    return at == std::string::npos ? suitPartsName : suitPartsName.substr(at + dot.size());
}

}  // namespace

// self_ is a shared slot holding this, kept by button and screen callbacks. Without a facade both
// proxies stay null.
SoulStoneUpStageMediator::SoulStoneUpStageMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStoneUpStageMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        itemProxy = facade->RetrieveProxy<ItemProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    }
    UIViewLoader::RegisterView<SoulStoneUpStageView>(SoulStoneUpStageView::kAssetName);
    DataModelManager::RegisterDataModel(this);
}

// Clearing the slot lets callbacks that still hold self_ see that the mediator is gone.
SoulStoneUpStageMediator::~SoulStoneUpStageMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<SoulStoneUpStageMediator> SoulStoneUpStageMediator::Interests() {
    using M = SoulStoneUpStageMediator;
    return {
        {N::OPEN_SOULSTONE_UPSTAGE, &M::OnOpen},
        {N::SOULSTONE_UPSTAGE_SUC, &M::OnUpStaged},
    };
}

void SoulStoneUpStageMediator::Reset() {
    suitId = 0;
    SuitList.clear();
}

// A null suit means none was asked for. The value is copied because the screen callback captures
// it and must not depend on the notification's pointer staying valid.
void SoulStoneUpStageMediator::OnOpen(const std::int32_t* suit) {
    const std::optional<std::int32_t> asked = suit ? std::optional<std::int32_t>(*suit) : std::nullopt;
    // A held view already has its bindings and suit buttons, so it is just shown again; a second
    // Take would instantiate the buttons twice.
    if (SoulStoneUpStageView* view = View()) {
        view->GetGameObject().SetActive(true);
        Init(asked ? &*asked : nullptr);
        return;
    }
    OpenScreenFor<SoulStoneUpStageView>(self_, SoulStoneUpStageView::kPath,
                                        {CanvasLayerOption::Game, false, false, false},
                                        [asked](SoulStoneUpStageMediator& m, SoulStoneUpStageView& view) {
                                            // Take runs only while no view is held; a callback
                                            // that brings a view other than the held one is
                                            // ignored.
                                            if (!m.View()) m.Take(view);
                                            if (m.View() != &view) return;
                                            SoulStonePopupPlace::Under(view);
                                            m.Init(asked ? &*asked : nullptr);
                                        });
}

void SoulStoneUpStageMediator::Take(SoulStoneUpStageView& view) {
    view_ = &view;
    view.BindParts();
    BindButton(view.CloseBtn, self_, [](SoulStoneUpStageMediator& m) { SetShown(m.View(), false); });
    for (std::size_t r = 0; r < SoulStoneUpStageView::kRanks; ++r) {
        // The header's rank is the last character of its object's name.
        const std::string& name = view.RankBtn[r]->GetGameObject().Name();
        const std::int32_t rank = name.empty() ? 0 : name.back() - '0';
        BindButton(view.RankBtn[r], self_, [rank](SoulStoneUpStageMediator& m) { m.ChooseRank(rank, true); });
    }
    BindButton(view.SpriteBtn, self_,
               [](SoulStoneUpStageMediator& m) { m.SendNotification(N::ELFVIEW_OPEN); });
    BindButton(view.OpenPokedxBtn, self_,
               [](SoulStoneUpStageMediator& m) { m.SendNotification(N::OPEN_SOULSTONE_POKEDEX, m.suitId); });
    BindButton(view.AddSoulIndiaBtn, self_, &SoulStoneUpStageMediator::OpenSealList);
    BindButton(view.PutInBtn, self_, &SoulStoneUpStageMediator::PutIn);
    BindButton(view.AffixBtn, self_, &SoulStoneUpStageMediator::Feed);
    BindButton(view.InfoBtn, self_,
               [](SoulStoneUpStageMediator& m) { SetShown(m.View() ? m.View()->InfoView : nullptr, true); });
    BindButton(view.CloseInfoBtn, self_,
               [](SoulStoneUpStageMediator& m) { SetShown(m.View() ? m.View()->InfoView : nullptr, false); });
    BindButton(view.CloseSoulIndiaBtn, self_, [](SoulStoneUpStageMediator& m) {
        SetShown(m.View() ? m.View()->SoulIndivListView : nullptr, false);
    });
    BindButton(view.CloseSoulIndiaBtn1, self_, [](SoulStoneUpStageMediator& m) {
        SetShown(m.View() ? m.View()->SoulIndivListView : nullptr, false);
    });
    view.SoulIndiaBtn->SetOnClickAction([this](const ItemCellView::ClickTarget&) {
        if (tempItemVO && View()) PropTip::Show(*tempItemVO, View()->TipsRect);
    });
    BuildSuitButtons();
}

// Makes one hidden button per suit in the model's order, then fills the rank lists. A button with
// a rank outside 1 to 3 stays in SuitList only and gets no place in OrderLeft.
void SoulStoneUpStageMediator::BuildSuitButtons() {
    SoulStoneUpStageView* view = View();
    SuitList.clear();
    listRank1.clear();
    listRank2.clear();
    listRank3.clear();
    if (!view || !soulStoneProxy) return;
    for (const std::int32_t id : soulStoneProxy->SuitOrder()) {
        host::GameObject& made =
            host::GameObject::Instantiate(*view->SuitCommponentBtn, view->LeftSuitParent);
        made.SetName("SuitCommponentBtn" + std::to_string(id));
        SuitCommponentBtn& button = made.GetOrAddComponent<SuitCommponentBtn>();
        button.Bind();
        button.ChooseBtnCallBack = [this](std::int32_t chosen) { ChooseSuit(chosen); };
        button.UpdateSuitCommponent(soulStoneProxy->getSoulStoneSuitVOBySuitId(id), kStageLook);
        made.SetActive(false);
        SuitList.emplace_back(&button);
    }
    for (const host::Handle<SuitCommponentBtn>& button : SuitList)
        if (button && button->Rank >= 1 && button->Rank <= 3) RankList(button->Rank).push_back(button);
}

// Anything but 1 or 2 answers listRank3, so callers must pass a rank from 1 to 3.
std::vector<host::Handle<SuitCommponentBtn>>& SoulStoneUpStageMediator::RankList(std::int32_t rank) {
    return rank == 1 ? listRank1 : rank == 2 ? listRank2 : listRank3;
}

bool SoulStoneUpStageMediator::Complete(std::int32_t id) {
    return soulStoneProxy && soulStoneProxy->getUnLockSuit(id);
}

SuitCommponentBtn* SoulStoneUpStageMediator::ButtonOf(std::int32_t id) const {
    for (const host::Handle<SuitCommponentBtn>& button : SuitList)
        if (button && button->SuitId == id) return button.Get();
    return nullptr;
}

// Without a known suit, rank 1 is opened and its first complete suit selected. With one, its rank
// is opened with select false, so the rank's first suit is not drawn before the asked one.
void SoulStoneUpStageMediator::Init(const std::int32_t* suit) {
    OrderLeft();
    SuitCommponentBtn* asked = suit ? ButtonOf(*suit) : nullptr;
    if (suit && !asked) host::Log::Error("soulstone: no suit " + std::to_string(*suit) + " to advance");
    if (!asked) return ChooseRank(1, true);
    ChooseRank(asked->Rank, false);
    ChooseSuit(asked->SuitId);
}

// Places each header ahead of its rank's suits; with two suits in rank 1 and one in rank 2, the
// headers take places 0, 3 and 5. Every button is then refreshed and hidden, so the ChooseRank
// that follows opens its rank rather than folding it.
void SoulStoneUpStageMediator::OrderLeft() {
    SoulStoneUpStageView* view = View();
    if (!view || !soulStoneProxy) return;
    std::size_t place = 0;
    for (std::int32_t rank = 1; rank <= 3; ++rank) {
        view->RankBtn[static_cast<std::size_t>(rank - 1)]->GetGameObject().SetSiblingIndex(place++);
        for (const host::Handle<SuitCommponentBtn>& button : RankList(rank))
            if (button) button->GetGameObject().SetSiblingIndex(place++);
    }
    for (const host::Handle<SuitCommponentBtn>& button : SuitList) {
        if (!button) continue;
        button->UpdateSuitCommponent(soulStoneProxy->getSoulStoneSuitVOBySuitId(button->SuitId), kStageLook);
        button->GetGameObject().SetActive(false);
    }
}

// Buttons of other ranks and of incomplete suits are hidden and the rank's own are flipped, so
// choosing another rank shows its suits and choosing the same one again folds them. first is the
// first complete suit in SuitList order, visible or not.
void SoulStoneUpStageMediator::ChooseRank(std::int32_t rank, bool select) {
    SoulStoneUpStageView* view = View();
    if (!view) return;
    SuitCommponentBtn* first = nullptr;
    for (const host::Handle<SuitCommponentBtn>& button : SuitList) {
        if (!button) continue;
        host::GameObject& object = button->GetGameObject();
        if (button->Rank != rank || !Complete(button->SuitId)) {
            object.SetActive(false);
            continue;
        }
        object.SetActive(!object.ActiveSelf());
        if (!first) first = button.Get();
    }
    // With no complete suit the arrows and suitId stay as they were, and rightCleared_ blocks
    // PutIn and Feed until DrawRight runs again.
    if (!first) {
        ClearRight();
        host::UserLines::Say("soulstone: no complete suit of rank " + std::to_string(rank) + " to advance");
        return;
    }
    ShowRight();
    const bool open = first->GetGameObject().ActiveSelf();
    // Running turns are killed first, or an old and a new tween would rotate the same arrow at
    // once. Opening rank 2 turns the arrows to 0, 180 and 0; folding it turns all three to 0.
    for (host::TweenHandle& turn : arrowTurns_) turn.Kill();
    arrowTurns_.clear();
    for (std::size_t r = 0; r < SoulStoneUpStageView::kRanks; ++r) {
        const float angle = open && static_cast<std::int32_t>(r) + 1 == rank ? 180.0f : 0.0f;
        arrowTurns_.push_back(host::TweenManager::Instance().Start(
            host::Tweens::Rotate(view->ArrowList[r]->GetTransform(), {0, 0, angle}, kArrowSeconds)));
    }
    // After a fold first is hidden, so ChooseSuit marks nothing and leaves the drawn suit in
    // place, though the chosen seal is dropped.
    if (select) ChooseSuit(first->SuitId);
}

// Draws the suit only if its button is visible; the chosen seal is dropped in either case.
void SoulStoneUpStageMediator::ChooseSuit(std::int32_t id) {
    ForgetSeal();
    bool shown = false;
    for (const host::Handle<SuitCommponentBtn>& button : SuitList) {
        if (!button) continue;
        const bool mark = button->GetGameObject().ActiveSelf() && button->SuitId == id;
        button->UpdateSelect(mark);
        shown = shown || mark;
    }
    if (shown) DrawRight(id);
}

void SoulStoneUpStageMediator::ForgetSeal() {
    tempItemVO = nullptr;
    if (SoulStoneUpStageView* view = View()) {
        SetShown(view->SoulIndiaBtn, false);
        SetShown(view->AddSoulIndiaBtn, true);
    }
}

// Makes id the current suit and lifts the block set by ClearRight. ForgetSeal is repeated because
// OnUpStaged comes here without passing through ChooseSuit, and the earlier seal must not stay
// chosen.
void SoulStoneUpStageMediator::DrawRight(std::int32_t id) {
    SoulStoneUpStageView* view = View();
    if (!view || !soulStoneProxy) return;
    suitId = id;
    rightCleared_ = false;
    ForgetSeal();
    const SoulStoneSuitAffixVO record = soulStoneProxy->getSoulStoneSuitVOBySuitId(id);
    if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", record.SuitIcon))
        view->SuitIcon->sprite = *sprite;
    Stage = soulStoneProxy->getSoulStoneSuitStageLvBySuitID(id);
    const bool complete = record.UnLockSuit;
    // Stage 2 lights the first two stars; a suit that is not complete lights none.
    for (std::size_t i = 0; i < view->StarList.size(); ++i)
        SetShown(view->StarList[i], complete && static_cast<std::int32_t>(i) < Stage);
    for (const SoulStoneUpStageView::Part& part : view->CommponentList) SetShown(part.root, false);
    std::string shown;
    for (std::size_t i = 0; i < record.SuitAffixList.size() && i < view->CommponentList.size(); ++i) {
        const SuitParts& affix = record.SuitAffixList[i];
        const SoulStoneUpStageView::Part& part = view->CommponentList[i];
        SetShown(part.root, true);
        part.name->text = PartName(affix.SuitPartsName);
        // Reads as points over the next stage's need, such as "3/10"; at stage 3 no further stage
        // follows, so the text is empty.
        part.points->text = Stage > 2 ? std::string()
                                      : std::to_string(soulStoneProxy->getAffixPointById(affix.Id)) + "/" +
                                            std::to_string(soulStoneProxy->getAffixUpPointById(affix.Id));
        shown += (shown.empty() ? "" : ", ") + part.name->text +
                 (part.points->text.empty() ? "" : " " + part.points->text);
    }
    // Up to four parts are spaced 60 apart; five or more use 15.
    view->group->SetCellSpacing({record.SuitAffixList.size() < 5 ? 60.0f : 15.0f, 0.0f});
    host::UserLines::Say("soulstone: suit " + std::to_string(id) + " at stage " + std::to_string(Stage) +
                         ": " + shown);
}

// The tip and an emptied seal cell replace the icon, stars, parts and add button. suitId and
// tempItemVO keep their values, so rightCleared_ is what keeps PutIn and Feed from acting on them.
void SoulStoneUpStageMediator::ClearRight() {
    SoulStoneUpStageView* view = View();
    if (!view) return;
    rightCleared_ = true;
    SetShown(view->LeftTip, true);
    SetShown(view->SuitIcon, false);
    SetShown(view->OpenPokedxBtn, false);
    SetShown(view->SoulIndiaBtn, true);
    view->SoulIndiaBtn->EmptyItemCell();
    SetShown(view->AddSoulIndiaBtn, false);
    for (std::size_t i = 0; i < view->StarList.size(); ++i) {
        SetShown(view->StarList[i], false);
        SetShown(view->StarList2[i], false);
    }
    for (const SoulStoneUpStageView::Part& part : view->CommponentList) SetShown(part.root, false);
}

// Lit stars and part slots are not restored here, since DrawRight sets them per suit; clearing
// rightCleared_ is left to DrawRight too.
void SoulStoneUpStageMediator::ShowRight() {
    SoulStoneUpStageView* view = View();
    if (!view) return;
    for (host::GameObject* background : view->StarList2) SetShown(background, true);
    SetShown(view->AddSoulIndiaBtn, true);
    SetShown(view->SoulIndiaBtn, false);
    SetShown(view->LeftTip, false);
    SetShown(view->SuitIcon, true);
    SetShown(view->OpenPokedxBtn, true);
}

// Rows from earlier openings are reused. With three rows and five seals, two rows are added; with
// two seals, the third row stays hidden.
void SoulStoneUpStageMediator::OpenSealList() {
    SoulStoneUpStageView* view = View();
    if (!view) return;
    SetShown(view->SoulIndivListView, true);
    SoulIndivVoList.clear();
    if (itemProxy)
        for (const ItemVOPtr& item : itemProxy->GetParcelItemList())
            if (item && item->subType == kSealSubType) SoulIndivVoList.push_back(item);
    std::vector<SoulIndivOperationItem*> rows = SealRows();
    for (SoulIndivOperationItem* row : rows) row->GetGameObject().SetActive(false);
    while (rows.size() < SoulIndivVoList.size()) {
        host::GameObject& made =
            host::GameObject::Instantiate(*view->SoulIndivOperationItem, view->SoulIndivListParent);
        made.SetName("SoulIndivOperationItem");
        SoulIndivOperationItem& row = made.GetOrAddComponent<SoulIndivOperationItem>();
        row.Bind();
        rows.push_back(&row);
    }
    for (std::size_t i = 0; i < SoulIndivVoList.size(); ++i) {
        // The callback below captures this copy, so it does not depend on SoulIndivVoList, which
        // is rebuilt at each opening.
        const ItemVOPtr item = SoulIndivVoList[i];
        // A row is named after the seal it shows, so a script finds it by its bag index.
        rows[i]->GetGameObject().SetName("SoulIndivOperationItem_" + std::to_string(item->index));
        rows[i]->GetGameObject().SetActive(true);
        rows[i]->UpdateSoulStoneOperationItem(item, view->TipsRect,
                                              tempItemVO && tempItemVO->index == item->index);
        rows[i]->OperationCallBack([this, item](SoulIndivOperationItem&) {
            ChooseSeal(item);
            MarkSeals();
        });
    }
}

// Seals are compared by bag index, because two bag entries can hold the same item id. Hidden rows
// are skipped, as they may still hold an earlier item.
void SoulStoneUpStageMediator::MarkSeals() {
    for (SoulIndivOperationItem* row : SealRows())
        if (row->GetGameObject().ActiveSelf())
            row->UpdateSelect(tempItemVO && row->Itemvo && row->Itemvo->index == tempItemVO->index);
}

void SoulStoneUpStageMediator::ChooseSeal(const ItemVOPtr& item) {
    SoulStoneUpStageView* view = View();
    if (!view || !item) return;
    tempItemVO = item;
    SetShown(view->SoulIndiaBtn, true);
    view->SoulIndiaBtn->UpdateItemCellView(item->itemId);
    SetShown(view->AddSoulIndiaBtn, false);
    host::UserLines::Say("soulstone: seal " + std::to_string(item->itemId) + " at bag " +
                         std::to_string(item->index) + " chosen for suit " + std::to_string(suitId));
}

// Prefers the part with the fewest points. With points 4, 1 and 1, the two parts at 1 are tried in
// list order, then the one at 4; the first whose seal item is in the bag wins. If none matches,
// the first bag item of the seal subtype is taken.
void SoulStoneUpStageMediator::PutIn() {
    if (rightCleared_ || !soulStoneProxy || !itemProxy) return;
    const SoulStoneSuitStageVO* record = soulStoneProxy->StageRecordOf(suitId);
    if (!record) return;
    // Sorted as a copy, so the model's own StageList keeps its order.
    std::vector<StageVO> affixes = record->StageList;
    std::stable_sort(affixes.begin(), affixes.end(),
                     [](const StageVO& a, const StageVO& b) { return a.point < b.point; });
    const auto& bag = itemProxy->GetParcelItemList();
    for (const StageVO& affix : affixes) {
        const SoulStoneSuitPo* row =
            StaticDataManager::Instance().GetStaticData<SoulStoneSuitPo>(affix.SuitAffixId);
        if (!row) continue;
        const auto seal = std::find_if(bag.begin(), bag.end(), [row](const ItemVOPtr& item) {
            return item && item->itemId == row->sealItemId;
        });
        if (seal != bag.end()) return ChooseSeal(*seal);
    }
    const auto any = std::find_if(
        bag.begin(), bag.end(), [](const ItemVOPtr& item) { return item && item->subType == kSealSubType; });
    if (any != bag.end()) return ChooseSeal(*any);
    Tip("当前没有真义");
}

// With no seal chosen the player is told so, and at stage 3 gets the full-stage tip as well. With
// a seal at stage 3 only that tip shows and nothing is sent. Stage starts at 3, so feeding is
// refused until DrawRight has read a stage from the model.
void SoulStoneUpStageMediator::Feed() {
    if (rightCleared_) return;
    if (!tempItemVO) {
        Tip("当前没有真义");
        if (Stage == 3) Tip("该真义已经满级");
        return;
    }
    if (Stage == 3) return Tip("该真义已经满级");
    if (!soulStoneProxy) return;
    host::UserLines::Say("soulstone: feed suit " + std::to_string(suitId) + " with bag " +
                         std::to_string(tempItemVO->index));
    soulStoneProxy->SendAffixAddPointRequest(suitId, tempItemVO->index);
}

// An advance of a suit other than the current one is ignored here; OrderLeft refreshes its button
// at the next opening.
void SoulStoneUpStageMediator::OnUpStaged(std::int32_t suit) {
    if (!View() || suit != suitId || !soulStoneProxy) return;
    if (SuitCommponentBtn* button = ButtonOf(suit))
        button->UpdateSuitCommponent(soulStoneProxy->getSoulStoneSuitVOBySuitId(suit), kStageLook);
    DrawRight(suit);
}

// Rows are read from the scene in child order rather than from a stored list, so OpenSealList
// finds those it made before. Children without the row component are skipped.
std::vector<SoulIndivOperationItem*> SoulStoneUpStageMediator::SealRows() const {
    std::vector<SoulIndivOperationItem*> rows;
    const SoulStoneUpStageView* view = View();
    if (!view) return rows;
    for (std::size_t i = 0; i < view->SoulIndivListParent->ChildCount(); ++i)
        if (auto* row = view->SoulIndivListParent->GetChild(i).GetComponent<SoulIndivOperationItem>())
            rows.push_back(row);
    return rows;
}
