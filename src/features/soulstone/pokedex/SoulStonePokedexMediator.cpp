/*
 * Runs the codex popup from the opening notification to the drawn skill text. An opening shows the
 * kept view or loads it once, then refreshes and folds the entries and picks the requested suit,
 * or the first suit of rank 1. Choosing a suit marks its entry and fills the detail side, which
 * switches on the first stage toggle and so writes that stage's skills. SuitList and the rank
 * lists point at the same entry components, whose objects entryObjects_ tracks; suitId carries the
 * suit from the detail to the stage toggles. Parts must be bound before entries are built, and
 * entries folded before a rank is opened.
 */
#include "features/soulstone/pokedex/SoulStonePokedexMediator.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "features/skills/PassiveSkillPo.h"
#include "features/soulstone/SoulStonePopupPlace.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/suits/SuitCommponentBtn.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

bool Shown(const SuitCommponentBtn* entry) { return entry->GetGameObject().ActiveSelf(); }

}  // namespace

SoulStonePokedexMediator::SoulStonePokedexMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStonePokedexMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<SoulStonePokedexView>(SoulStonePokedexView::kAssetName,
                                                     {SoulStonePokedexView::kAssetName});
}

// Clicks and toggles hold self_ weakly and test the pointer inside it as well; nulling it also
// covers a holder that has kept the shared cell alive.
SoulStonePokedexMediator::~SoulStonePokedexMediator() { *self_ = nullptr; }

host::InterestTable<SoulStonePokedexMediator> SoulStonePokedexMediator::Interests() {
    return {{N::OPEN_SOULSTONE_POKEDEX, &SoulStonePokedexMediator::OnOpen}};
}

// Drops only the pointers to the entries. The view and entryObjects_ stay, so BuildEntries can
// still destroy the old objects, and the empty SuitList tells Present to rebuild.
void SoulStonePokedexMediator::Reset() {
    suitId = 0;
    SuitList.clear();
    listRank1.clear();
    listRank2.clear();
    listRank3.clear();
}

// Null for a rank outside 1 to 3, so callers passing a rank from a row or a header must test the
// result.
std::vector<SuitCommponentBtn*>* SoulStonePokedexMediator::RankList(std::int32_t rank) {
    if (rank == 1) return &listRank1;
    if (rank == 2) return &listRank2;
    if (rank == 3) return &listRank3;
    return nullptr;
}

void SoulStonePokedexMediator::OnOpen(const host::Notification& n) {
    std::optional<std::int32_t> suit;
    // The pointer form of any_cast gives null for a body of another type, so such a notification
    // opens the codex without a requested suit.
    if (const auto* id = std::any_cast<std::int32_t>(&n.Body())) suit = *id;
    if (SoulStonePokedexView* shown = view()) {
        shown->GetGameObject().SetActive(true);
        shown->GetGameObject().SetAsLastSibling();
        Present(suit);
        return;
    }
    // Stored before the loading test so that the latest request wins: opened for suit 3 and then
    // for suit 5 during one load, the popup shows 5, as the callback reads pending_ only when it
    // runs.
    pending_ = suit;
    if (loading_) return;
    loading_ = true;
    OpenScreenFor<SoulStonePokedexView>(
        self_, SoulStonePokedexView::kPath, {CanvasLayerOption::Game, false, false, false},
        [](SoulStonePokedexMediator& m, SoulStonePokedexView& popup) { m.OnLoaded(popup, m.pending_); });
}

void SoulStonePokedexMediator::OnLoaded(SoulStonePokedexView& loaded, std::optional<std::int32_t> suit) {
    loading_ = false;
    if (!view()) {
        // Set before the calls below, since bindEvent and BuildEntries both fetch the popup
        // through view().
        view_ = &loaded;
        loaded.BindParts();
        bindEvent();
        BuildEntries();
    }
    Present(suit);
}

void SoulStonePokedexMediator::Present(std::optional<std::int32_t> suit) {
    // Entries forgotten at a new login are built again for the view kept over it.
    if (SuitList.empty()) BuildEntries();
    // OpenRank toggles what it finds, so every entry must be hidden first; otherwise reopening
    // with the rank still unfolded would fold it.
    Arrange();
    SoulStonePopupPlace::Under(*view());
    const bool known =
        suit && std::any_of(SuitList.begin(), SuitList.end(),
                            [&](const SuitCommponentBtn* entry) { return entry->SuitId == *suit; });
    if (suit && !known) host::Log::Error("soul-stone codex: no entry of suit " + std::to_string(*suit));
    if (!known) {
        OpenRank(1, true);
        return;
    }
    ShowSuit(*suit);
    // ChooseSuit draws only an entry that was not yet marked. Drawing here as well keeps the stage
    // and worn parts current when the popup reopens on a suit whose mark is still set.
    DrawDetail(*suit);
}

void SoulStonePokedexMediator::bindEvent() {
    SoulStonePokedexView* popup = view();
    std::weak_ptr<SoulStonePokedexMediator*> weak = self_;
    for (host::Button* header : popup->RankBtns) {
        // The rank is the last character of the header's name ("LevelBtn1" to "LevelBtn3").
        const std::string& name = header->GetGameObject().Name();
        const std::int32_t rank = name.empty() ? 0 : name.back() - '0';
        BindClick(header, weak, [rank](SoulStonePokedexMediator& m) { m.OpenRank(rank, true); });
    }
    BindClick(popup->CloseBtn, weak,
              [](SoulStonePokedexMediator& m) { m.view()->GetGameObject().SetActive(false); });
    BindClick(popup->SpriteBtn, weak,
              [](SoulStonePokedexMediator& m) { m.SendNotification(N::ELFVIEW_OPEN); });
    for (std::size_t k = 0; k < popup->ToggleList.size(); ++k) {
        host::Toggle* toggle = popup->ToggleList[k];
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([weak, k](bool on) {
            // Switching one toggle for another changes both; only the one going on writes text.
            // Its index k, 0 to 3, is the stage.
            if (const auto m = weak.lock(); on && m && *m) (*m)->ShowStage(static_cast<std::int32_t>(k));
        });
    }
}

// Replaces all entries with fresh clones of the view's template. Without a popup or the proxy it
// returns early and leaves SuitList as it was; while that is empty, the next Present tries again.
void SoulStonePokedexMediator::BuildEntries() {
    SoulStonePokedexView* popup = view();
    if (!soulStoneProxy)
        if (host::Facade* facade = host::Facade::Current())
            soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    if (!popup || !soulStoneProxy) return;
    // The handles outlive Reset, so clones from before it are found and destroyed here instead of
    // staying in the list beside the new ones.
    for (host::Handle<host::GameObject>& old : entryObjects_)
        if (host::GameObject* object = old.Get()) host::Engine::Destroy(*object);
    entryObjects_.clear();
    Reset();
    std::weak_ptr<SoulStonePokedexMediator*> weak = self_;
    for (const std::int32_t suit : soulStoneProxy->SuitOrder()) {
        host::GameObject& object =
            host::GameObject::Instantiate(*popup->SuitCommponentBtn, popup->LeftSuitParent);
        object.SetName(popup->SuitCommponentBtn->Name());
        SuitCommponentBtn& entry = object.GetOrAddComponent<SuitCommponentBtn>();
        entry.Bind();
        entry.ChooseBtnCallBack = [weak](std::int32_t chosen) {
            if (const auto m = weak.lock(); m && *m) (*m)->ChooseSuit(chosen);
        };
        entry.UpdateSuitCommponent(soulStoneProxy->getSoulStoneSuitVOBySuitId(suit),
                                   SuitCommponentBtn::kCodexLook);
        object.SetActive(false);
        entryObjects_.emplace_back(&object);
        SuitList.push_back(&entry);
    }
    // An entry of a rank outside 1 to 3 joins no rank list and stays in SuitList alone.
    for (SuitCommponentBtn* entry : SuitList)
        if (std::vector<SuitCommponentBtn*>* list = RankList(entry->Rank)) list->push_back(entry);
}

// Refreshes the entries from the model and puts each rank's suits right under its header. With two
// suits in rank 1, header 1 takes place 0, its suits 1 and 2, and header 2 place 3. The proxy
// needs no test, as entries exist only once BuildEntries has found it.
void SoulStonePokedexMediator::Arrange() {
    SoulStonePokedexView* popup = view();
    std::size_t place = 0;
    for (std::int32_t rank = 1; rank <= 3; ++rank) {
        popup->RankBtns[static_cast<std::size_t>(rank - 1)]->GetGameObject().SetSiblingIndex(place++);
        for (SuitCommponentBtn* entry : *RankList(rank)) {
            entry->UpdateSuitCommponent(soulStoneProxy->getSoulStoneSuitVOBySuitId(entry->SuitId),
                                        SuitCommponentBtn::kCodexLook);
            entry->GetGameObject().SetActive(false);
            entry->GetGameObject().SetSiblingIndex(place++);
        }
    }
    // Also hides the entries that no rank list holds, which the loop above does not reach.
    for (SuitCommponentBtn* entry : SuitList) entry->GetGameObject().SetActive(false);
}

void SoulStonePokedexMediator::OpenRank(std::int32_t rank, bool defaultChoice) {
    SoulStonePokedexView* popup = view();
    if (!popup) return;
    for (SuitCommponentBtn* entry : SuitList) {
        host::GameObject& object = entry->GetGameObject();
        // With rank 1 unfolded, pressing header 2 hides rank 1 and shows rank 2; pressing header 2
        // again folds it.
        object.SetActive(entry->Rank == rank ? !object.ActiveSelf() : false);
    }
    const std::vector<SuitCommponentBtn*>* list = RankList(rank);
    // The entries of a rank are shown and hidden together, so the first one tells the state of
    // all.
    const bool open = list && !list->empty() && Shown(list->front());
    for (std::size_t i = 0; i < popup->ArrowList.size(); ++i) {
        host::Transform& arrow = popup->ArrowList[i]->GetTransform();
        const float angle = open && rank == static_cast<std::int32_t>(i + 1) ? 180.0f : 0.0f;
        // A quick second press would otherwise leave two turns pulling the same arrow to different
        // angles.
        host::TweenManager::Instance().KillTweensOf(&arrow);
        host::TweenManager::Instance().Start(host::Tweens::Rotate(arrow, {0, 0, angle}, kTurnSeconds));
    }
    // This runs after folding too: the first suit is then hidden, so ChooseSuit clears the marks
    // and the detail keeps the last suit drawn.
    if (defaultChoice && list && !list->empty()) ChooseSuit(list->front()->SuitId);
}

void SoulStonePokedexMediator::ChooseSuit(std::int32_t suit) {
    bool redraw = false;
    for (SuitCommponentBtn* entry : SuitList) {
        const bool selected = Shown(entry) && entry->SuitId == suit;
        // The old mark has to be read before UpdateSelect changes it; a click on the suit already
        // marked draws nothing anew.
        if (selected && !entry->Select->ActiveSelf()) redraw = true;
        entry->UpdateSelect(selected);
    }
    if (redraw) DrawDetail(suit);
}

void SoulStonePokedexMediator::ShowSuit(std::int32_t suit) {
    SoulStonePokedexView* popup = view();
    const auto found = std::find_if(SuitList.begin(), SuitList.end(),
                                    [suit](const SuitCommponentBtn* entry) { return entry->SuitId == suit; });
    if (found == SuitList.end()) return;
    const std::int32_t rank = (*found)->Rank;
    // Passes false so that the rank's first suit is not chosen and drawn ahead of the requested
    // one.
    OpenRank(rank, false);
    ChooseSuit(suit);
    const std::vector<SuitCommponentBtn*>* list = RankList(rank);
    if (!list || !popup->LeftScrollView) return;
    const auto at = std::find(list->begin(), list->end(), *found);
    const float p = static_cast<float>(at - list->begin());
    const float c = static_cast<float>(list->size());
    // In a rank of 10 suits, the one at index 2 gives 1 - 2/7, about 0.71, and index 7 or later
    // gives 0. Three suits or fewer stay at 1, which also keeps the divisor above zero.
    const float y = c > 3 ? std::clamp(1.0f - p / (c - 3.0f), 0.0f, 1.0f) : 1.0f;
    // The list was just unfolded: its content takes its new height before the scroll reads it.
    if (auto* fitter = popup->LeftSuitParent->GetComponent<host::ContentSizeFitter>()) fitter->Apply();
    popup->LeftScrollView->SetVerticalNormalizedPosition(y);
}

void SoulStonePokedexMediator::DrawDetail(std::int32_t suit) {
    SoulStonePokedexView* popup = view();
    if (!popup || !soulStoneProxy) return;
    // Must precede the toggle switch at the end, because ShowStage reads the suit from here.
    suitId = suit;
    const SoulStoneSuitAffixVO record = soulStoneProxy->getSoulStoneSuitVOBySuitId(suit);
    const std::int32_t stage = soulStoneProxy->getSoulStoneSuitStageLvBySuitID(suit);
    popup->SuitIcon->sprite = screen_parts::Sprite("icon", record.SuitIcon);
    popup->SuitName->text = record.SuitName;
    // An unlocked suit at stage 2 lights the first two stars; a locked one lights none.
    for (std::size_t i = 0; i < popup->StarList.size(); ++i)
        popup->StarList[i]->SetActive(record.UnLockSuit && static_cast<std::int32_t>(i) < stage);
    for (host::GameObject* slot : popup->CommponentList) slot->SetActive(false);
    for (std::size_t i = 0; i < record.SuitAffixList.size() && i < popup->CommponentList.size(); ++i) {
        host::GameObject& slot = *popup->CommponentList[i];
        slot.SetActive(true);
        SoulStonePokedexView::PartText(slot).text = record.SuitAffixList[i].SuitPartsName;
        SoulStonePokedexView::HeldMark(slot).SetActive(record.SuitAffixList[i].haveSuitParts);
    }
    // Cleared silently first, so that switching the first toggle on is a real change and runs
    // ShowStage(0) even if it was on for the previous suit.
    for (host::Toggle* toggle : popup->ToggleList) toggle->SetIsOnWithoutNotify(false);
    popup->ToggleList[0]->SetIsOn(true);
    host::UserLines::Say("soulstone: the codex shows suit " + std::to_string(suit) + " \"" + record.SuitName +
                         "\" at stage " + std::to_string(stage) + ", parts worn " +
                         std::to_string(record.HaveSuitPartCount) + "/" +
                         std::to_string(record.SuitAffixList.size()));
}

void SoulStonePokedexMediator::ShowStage(std::int32_t stage) {
    SoulStonePokedexView* popup = view();
    if (!popup || !soulStoneProxy) return;
    std::string text;
    std::size_t count = 0;
    if (const auto skills = soulStoneProxy->getSuitAttrBySuitIdAndState(suitId, stage)) {
        for (const std::int32_t id : *skills) {
            // Counted before the row is looked up: a missing skill is logged and still takes an
            // empty line, so height and text agree.
            ++count;
            const PassiveSkillPo* row = StaticDataManager::Instance().GetStaticData<PassiveSkillPo>(id);
            if (!row) host::Log::Error("soul-stone codex: no passive skill " + std::to_string(id));
            text += (row ? row->descrip : std::string()) + "\n";
        }
    }
    popup->SuitAttrText->text = text;
    const host::RectTransform* textRect =
        popup->SuitAttrText->GetGameObject().GetComponent<host::RectTransform>();
    const float width = textRect ? textRect->SizeDelta().x : 0.0f;
    // Only the height follows the skills: three give 27 × 3 + 15 = 96, and none leaves the margin
    // of 15.
    popup->SuitAttrRect->GetOrAddComponent<host::RectTransform>().SetSizeDelta(
        {width, kSkillLine * static_cast<float>(count) + kSkillMargin});
}
