/*
 * Runs the practice screen: it loads a track board per chamber when that chamber is first shown,
 * sends practice requests with a gold or silver token, and walks the board's marker when a result
 * arrives. Notifications enter through the interest table and clicks through the bound controls;
 * both read room and jackpot data from the proxy and push it to the boards. Reaching the big
 * reward swaps roomPart for rewardPart, where a turntable of five boxes spins until one is chosen.
 * The proxy and the reward rows count chambers from 1, while nowIndex, RoomGameDic, buttons and
 * board names count from 0, so calls between them add or subtract 1.
 */
#include "features/companions/island/practice/TovanDaoPracticeMediator.h"

#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/entrance/TovanDaoEntrancePanel.h"
#include "features/companions/island/practice/JackPot.h"
#include "features/companions/island/practice/RoomBtnView.h"
#include "features/companions/island/practice/RoomGame.h"
#include "features/items/model/ItemProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/physics/BoxCollider2D.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Screen.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/EventTrigger.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/ForwardingListeners.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

using N = NotificationConstant;
using Self = std::weak_ptr<TovanDaoPracticeMediator*>;

constexpr std::int32_t kTokenParam = 182;
constexpr std::int32_t kFreeTaskParam = 360;
constexpr std::int32_t kDailyLimit = 100;
// ShowRoom appends an underscore and the chamber index, so index 0 loads
// UI/TovanDaoPractice/RoomGame_0; the last part has to match a name registered in the constructor.
constexpr const char* kBoardPath = "UI/TovanDaoPractice/RoomGame";
constexpr const char* kClosedChamber = "当前石室未开启！";

struct BoxAngle {
    const char* name;
    float angle;
};
// Target y angles of the turntable, one fifth of a turn (72 degrees) apart: -15, 57, 129, 201,
// 273. The position in this table becomes boxIndex, which TurnToBigReward uses to index Boxes(),
// so both must list the boxes in the same order.
constexpr BoxAngle kBoxAngles[] = {{"Box1", -15}, {"Box2", 57}, {"Box3", 129}, {"Box4", 201}, {"Box5", 273}};

// Callbacks hold a weak Self instead of a raw pointer. The result is null both when the shared
// cell is gone and when the destructor has already cleared the pointer inside it, so callers test
// it before each use.
TovanDaoPracticeMediator* Live(const Self& self) {
    const auto alive = self.lock();
    return alive ? *alive : nullptr;
}

// A missing row gives an empty string, which callers parse into a fallback value instead of
// failing.
std::string Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

}  // namespace

// Without a current facade both proxies stay unset, which is why later methods test them before
// use.
TovanDaoPracticeMediator::TovanDaoPracticeMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanDaoPracticeMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        proxy = facade->RetrieveProxy<TovanDaoPracticeProxy>();
        itemProxy = facade->RetrieveProxy<ItemProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanDaoPracticeView>(TovanDaoPracticeView::kAssetName,
                                                     {TovanDaoPracticeView::kAssetName});
    // One registration per chamber, under the same names that ShowRoom builds from kBoardPath, so
    // changing kChambers changes both the boards and the buttons.
    for (std::int32_t k = 0; k < kChambers; ++k) {
        const std::string board = "RoomGame_" + std::to_string(k);
        UIViewLoader::RegisterView<RoomGame>(board, {board});
    }
}

// Clearing the shared pointer first turns callbacks still held by timers, tweens and widgets into
// no-ops while the rest of the object is torn down.
TovanDaoPracticeMediator::~TovanDaoPracticeMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<TovanDaoPracticeMediator> TovanDaoPracticeMediator::Interests() {
    using M = TovanDaoPracticeMediator;
    return {
        {N::OPEN_TOVAND_PRACTICE, &M::OnOpen},
        {N::TOVAND_PRACTICE_SUC, &M::OnPracticeSuc},
        {N::TOVAND_PRACTICE_UPDATE, &M::OnPracticeUpdate},
        {N::TOVAND_MASK_CANCEL, &M::OnMaskCancel},
        {N::OPEN_JACKPOT, &M::OnOpenJackpot},
        {N::UPDATE_JACKPOT, &M::OnUpdateJackpot},
        {N::OPEN_GETBIGREWARD, &M::OnGetBigReward},
        {N::UPDATE_PARCEL_ITEM, &M::OnParcel},
        {N::ROLE_CHANGE_SCENE, &M::OnSceneChange},
        {N::GET_WAY_VIEW_CLOSE, &M::OnGetWayClose},
    };
}

// Null means that the chamber's board has not been loaded yet, which is normal for chambers the
// player has not visited; callers skip them.
RoomGame* TovanDaoPracticeMediator::Board(std::int32_t index) const {
    const auto found = RoomGameDic.find(index);
    return found == RoomGameDic.end() ? nullptr : found->second.Get();
}

// Follows sibling order and leaves out children without a RoomBtnView. UpdateOpenState and
// ShowRoom take the position in this list as the chamber index, so the order of the children
// matters.
std::vector<RoomBtnView*> TovanDaoPracticeMediator::Buttons() const {
    std::vector<RoomBtnView*> buttons;
    TovanDaoPracticeView* shown = view();
    if (!shown) return buttons;
    for (std::size_t i = 0; i < shown->roomContent->ChildCount(); ++i)
        if (RoomBtnView* button = shown->roomContent->GetChild(i).GetComponent<RoomBtnView>())
            buttons.push_back(button);
    return buttons;
}

// Worked values: step 1 gives 3 + 2 = 5, so ui_tovandao_05; step -1 gives 06; step 4 gives 11;
// step -6 gives 3 + 12 + 1 = 16. Zero and moves longer than six have no effect and return an empty
// string, which PlayStep takes as nothing to play.
std::string TovanDaoPracticeMediator::StepEffect(std::int32_t step) {
    if (step == 0 || step < -6 || step > 6) return {};
    // Forward moves take the odd effects from 05, backward ones the even effects from 06.
    const std::int32_t number = 3 + 2 * std::abs(step) + (step < 0 ? 1 : 0);
    return std::string("ui_tovandao_") + (number < 10 ? "0" : "") + std::to_string(number);
}

// Takes the 1-based chamber id. The static empty vector lets a reference be returned even when the
// rows are not grouped yet or the chamber has none.
const std::vector<KnightIslandRewardPo>& TovanDaoPracticeMediator::Track(std::int32_t chamber) {
    static const std::vector<KnightIslandRewardPo> kNone;
    if (!KnightIslandRewardListById) return kNone;
    const auto found = KnightIslandRewardListById->find(chamber);
    return found == KnightIslandRewardListById->end() ? kNone : found->second;
}

// Takes the 1-based chamber id and returns -1 when there is no proxy or no such room, the same
// value that stands for no point on the board.
std::int32_t TovanDaoPracticeMediator::PointOf(std::int32_t chamber) {
    const RoomVO* room = proxy ? proxy->Room(chamber) : nullptr;
    return room ? TovanDaoPracticeProxy::PointIndex(chamber, room->pointId) : -1;
}

// Only the first chamber decides whether the screen opens at all; the other chambers are checked
// one by one in ShowRoom.
void TovanDaoPracticeMediator::OnOpen() {
    if (!proxy || !proxy->getOpenRoomByIndex(1)) {
        PopTips::ShowPopTips("修炼石室未开启！");
        return;
    }
    OpenScreenFor<TovanDaoPracticeView>(self_, TovanDaoPracticeView::kPath,
                                        {CanvasLayerOption::Game, true, true, false},
                                        &TovanDaoPracticeMediator::Shown);
    SendNotification(N::CLOSE_TOVANDAOENTRANCE_PANEL);
}

void TovanDaoPracticeMediator::Shown(TovanDaoPracticeView& shown) {
    view_ = &shown;
    shown.BindParts();
    BindControls(shown);
    Self self = self_;
    shown.onFrame = [self] {
        if (TovanDaoPracticeMediator* m = Live(self)) m->TurnFrame();
    };
    shown.onCloseAward = [self] {
        if (TovanDaoPracticeMediator* m = Live(self)) m->ReturnToRoom();
    };
    shown.onShown = [self](bool play) {
        if (TovanDaoPracticeMediator* m = Live(self)) m->UpdateEffect(play);
    };
    // The rows are grouped once and kept for the life of the mediator. This has to happen before
    // Fill, because Fill reaches ShowRoom, which builds a new board from Track.
    if (!KnightIslandRewardListById) {
        KnightIslandRewardListById.emplace();
        for (const KnightIslandRewardPo& row :
             StaticDataManager::Instance().GetStaticData<KnightIslandRewardPo>())
            (*KnightIslandRewardListById)[row.islandId].push_back(row);
    }
    Fill();
    host::UserLines::Say("companions: the practice screen shows chamber " + std::to_string(nowIndex + 1));
    SendNotification(N::START_DO_NOVICE, kNoviceTrigger);
}

void TovanDaoPracticeMediator::BindControls(TovanDaoPracticeView& shown) {
    Self self = self_;
    BindClick(shown.closeBtn, self, [](TovanDaoPracticeMediator& m) { m.Close(); });
    // The token id is read from the mediator at click time. Capturing its value here would be too
    // early, since on a first opening Fill parses the ids only after the controls are bound.
    BindClick(shown.goldBtn, self, [](TovanDaoPracticeMediator& m) { m.Practise(m.goldPaiId); });
    BindClick(shown.silverBtn, self, [](TovanDaoPracticeMediator& m) { m.Practise(m.silverPaiId); });
    BindClick(shown.btnInfo, self, [](TovanDaoPracticeMediator& m) {
        if (TovanDaoPracticeView* v = m.view()) v->tipInfo->SetActive(true);
    });
    BindClick(shown.tipMaskBtn, self, [](TovanDaoPracticeMediator& m) {
        if (TovanDaoPracticeView* v = m.view()) v->tipInfo->SetActive(false);
    });
}

// Brings a newly shown screen up to date. The one-time part comes first because UpdateOpenState
// and ShowRoom work on the buttons it builds.
void TovanDaoPracticeMediator::Fill() {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    shown->mask->GetGameObject().SetActive(false);
    shown->tipInfo->SetActive(false);
    if (!initRoom) {
        // The parameter holds two ids split by a bar, silver first: "5|7" would give silver 5 and
        // gold 7. A missing or unreadable part becomes 0.
        const std::vector<std::string> tokens = StringUtil::Split(Param(kTokenParam), '|');
        silverPaiId = tokens.size() > 0 ? StringUtil::TryParseInt(tokens[0]).value_or(0) : 0;
        goldPaiId = tokens.size() > 1 ? StringUtil::TryParseInt(tokens[1]).value_or(0) : 0;
        initRoom = true;
        BuildButtons();
        BuildBoxArea();
    }
    UpdateOpenState();
    // SelectRoomID counts from 1 and 0 means no choice, so 3 shows index 2 and 0 shows the first
    // chamber.
    const std::int32_t chosen = TovanDaoEntrancePanel::SelectRoomID;
    ShowRoom(chosen != 0 ? chosen - 1 : 0);
    host::GameObject& boards = *shown->roomGameParent;
    // ShowRoom returns early when the chosen chamber is already the current one, so loaded boards
    // are refreshed here as well. Each board is found by the index ShowRoom gave it as its name;
    // children with other names are skipped.
    for (std::size_t i = 0; i < boards.ChildCount(); ++i) {
        const std::optional<std::int32_t> k = StringUtil::TryParseInt(boards.GetChild(i).Name());
        RoomGame* board = k ? Board(*k) : nullptr;
        if (!board) continue;
        board->UpdateRoom(PointOf(*k + 1));
        if (proxy) board->UpdateJackPot(proxy->jackpotInfoVO().SurplusNum);
    }
    UpdateTokens();
}

// Clones a pattern button until the column holds kChambers children, then places, initialises and
// names them by index. The pattern is the child named "1" or, failing that, the first child; an
// empty column is left alone.
void TovanDaoPracticeMediator::BuildButtons() {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    host::GameObject& column = *shown->roomContent;
    host::GameObject* pattern = column.FindChild(std::string("1"));
    if (!pattern && column.ChildCount() > 0) pattern = &column.GetChild(0);
    if (!pattern) return;
    // The condition counts the children already there, so a column that is full from an earlier
    // build gets no further copies.
    for (std::size_t made = 0; column.ChildCount() < static_cast<std::size_t>(kChambers); ++made) {
        host::GameObject& copy = host::GameObject::Instantiate(*pattern, &column);
        copy.SetSiblingIndex(made + 2);
    }
    const glm::vec2 origin = shown->ColumnOrigin();
    Self self = self_;
    for (std::int32_t i = 0; i < kChambers; ++i) {
        host::GameObject& button = column.GetChild(static_cast<std::size_t>(i));
        // Buttons run downwards from the column origin at a fixed step: index 3 sits 3 *
        // kButtonStep below the first. The column height in UpdateOpenState is derived from these
        // positions.
        button.GetOrAddComponent<host::RectTransform>().SetAnchoredPosition(
            {origin.x, origin.y - kButtonStep * static_cast<float>(i)});
        RoomBtnView& room = button.GetOrAddComponent<RoomBtnView>();
        room.initView(i);
        button.SetName(std::to_string(i));
        PointerClickListener::Get(button).onClick = [self, i](host::GameObject*) {
            if (TovanDaoPracticeMediator* m = Live(self)) m->ShowRoom(i);
        };
    }
    column.GetOrAddComponent<host::RectTransform>().SetSizeDelta({0, kColumnHeight});
}

// Prepares the reward part for input: the plane takes drags and presses for the turntable, the
// boxes take the choice, and closeArea takes the click that leads back to the room.
void TovanDaoPracticeMediator::BuildBoxArea() {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    const glm::vec2 screen(static_cast<float>(host::Screen::width()),
                           static_cast<float>(host::Screen::height()));
    // Both colliders take the screen size in pixels as it is at build time; a later change of
    // resolution is not followed until the next build.
    for (host::Image* area : {shown->plane, shown->closeArea}) {
        auto& collider = area->GetGameObject().GetOrAddComponent<host::BoxCollider2D>();
        collider.size = screen;
    }
    Self self = self_;
    auto& trigger = shown->plane->GetGameObject().GetOrAddComponent<host::EventTrigger>();
    // Reset makes Fill build again, possibly on the same view, so old entries are dropped first;
    // otherwise one drag would turn the table twice.
    trigger.triggers.clear();
    using Kind = host::EventTrigger::EventTriggerType;
    trigger.triggers.push_back({Kind::Drag, [self](host::PointerEventData& data) {
                                    if (TovanDaoPracticeMediator* m = Live(self))
                                        m->DragTurntable(data.delta.x);
                                }});
    trigger.triggers.push_back({Kind::PointerDown, [self](host::PointerEventData&) {
                                    if (TovanDaoPracticeMediator* m = Live(self)) m->PressTurntable(true);
                                }});
    trigger.triggers.push_back({Kind::PointerUp, [self](host::PointerEventData&) {
                                    if (TovanDaoPracticeMediator* m = Live(self)) m->PressTurntable(false);
                                }});
    for (host::GameObject* box : shown->Boxes())
        EventTriggerListener::Get(*box).onClick = [self](host::GameObject* clicked) {
            TovanDaoPracticeMediator* m = Live(self);
            if (m && clicked) m->ChooseBox(*clicked);
        };
    EventTriggerListener::Get(shown->closeArea->GetGameObject()).onClick = [self](host::GameObject*) {
        if (TovanDaoPracticeMediator* m = Live(self)) m->ReturnToRoom();
    };
}

// Passes each button its open state and a second flag, true for indices up to last, then sizes the
// scroll column to end at that button.
void TovanDaoPracticeMediator::UpdateOpenState() {
    TovanDaoPracticeView* shown = view();
    if (!shown || !proxy) return;
    const std::int32_t last = proxy->getNewOpenRoomByIndex() + 1;
    const std::vector<RoomBtnView*> buttons = Buttons();
    const std::int32_t count = static_cast<std::int32_t>(buttons.size());
    for (std::int32_t i = 0; i < count; ++i)
        buttons[static_cast<std::size_t>(i)]->UpdateOpen(proxy->getOpenRoomByIndex(i + 1),
                                                         i <= last || last > count);
    float height = kColumnHeight;
    // The button at last is the lowest one to reach, so the height is its distance from the top
    // plus half its own height: a button at y -400 that is 100 high gives 450. With last at or
    // beyond the count there is no such button and the full height stays.
    if (last < count) {
        host::GameObject& edge = buttons[static_cast<std::size_t>(last)]->GetGameObject();
        const auto& rect = edge.GetOrAddComponent<host::RectTransform>();
        height = std::abs(edge.GetTransform().LocalPosition().y) + rect.Size().y / 2;
    }
    shown->roomContent->GetOrAddComponent<host::RectTransform>().SetSizeDelta({0, height});
}

// Switches to a chamber by 0-based index. A closed chamber only shows a tip and leaves the current
// board in place; choosing the current chamber again does nothing.
void TovanDaoPracticeMediator::ShowRoom(std::int32_t index) {
    TovanDaoPracticeView* shown = view();
    if (!shown || !proxy) return;
    if (!proxy->getOpenRoomByIndex(index + 1)) {
        PopTips::ShowPopTips(kClosedChamber);
        return;
    }
    if (index == nowIndex) return;
    // Set before Present, which compares the board names with nowIndex to decide which board is
    // active.
    nowIndex = index;
    const std::vector<RoomBtnView*> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->UpdateSelect(index, static_cast<int>(i));
    const std::int32_t point = PointOf(index + 1);
    RoomGame* board = Board(index);
    if (!board) {
        board = UIViewLoader::LoadUIView<RoomGame>(kBoardPath + ("_" + std::to_string(index)),
                                                   shown->roomGameParent);
        if (!board) {
            host::Log::Error("the practice board of chamber " + std::to_string(index + 1) + " does not load");
            return;
        }
        // The name is a lookup key: Present shows the board by it and Fill parses it back into an
        // index.
        board->GetGameObject().SetName(std::to_string(index));
        board->GetGameObject().GetOrAddComponent<host::RectTransform>().SetAnchoredPosition({0, 0});
        board->InitRoom(Track(index + 1));
        RoomGameDic[index] = board;
    }
    Present(*board, point);
    // Present has drawn the jackpot number the proxy holds now; this asks for a new one, and
    // OnUpdateJackpot redraws the current board when the update is announced.
    proxy->SendGetJackpotInfo();
}

void TovanDaoPracticeMediator::Present(RoomGame& board, std::int32_t point) {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    host::GameObject& boards = *shown->roomGameParent;
    for (std::size_t i = 0; i < boards.ChildCount(); ++i)
        boards.GetChild(i).SetActive(boards.GetChild(i).Name() == std::to_string(nowIndex));
    board.UpdateRoom(point);
    if (proxy) board.UpdateJackPot(proxy->jackpotInfoVO().SurplusNum);
    // Checked after UpdateRoom, on the board's own index. A marker standing at point 17 still has
    // its box to choose, so the turntable is shown in place of the track.
    if (board.nowPointIndex == RoomGame::kBigReward) {
        TurnToBigReward();
        return;
    }
    shown->roomPart->SetActive(true);
    shown->rewardPart->SetActive(false);
}

void TovanDaoPracticeMediator::UpdateTokens() {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    // Shows owned against needed, such as "3/1"; without an item proxy the count reads "0/1".
    auto count = [this](std::int32_t token) {
        return std::to_string(itemProxy ? itemProxy->GetParcelItemNumByID(token) : 0) + "/1";
    };
    shown->goldCount->text = count(goldPaiId);
    shown->silverCount->text = count(silverPaiId);
}

// Runs the checks before a request goes out: chamber open, room in the backpack, daily count, then
// token. A full backpack ends it here without a tip of its own.
void TovanDaoPracticeMediator::Practise(std::int32_t token) {
    TovanDaoPracticeView* shown = view();
    if (!shown || !proxy) return;
    if (nowIndex == -1 || !proxy->getOpenRoomByIndex(nowIndex + 1)) {
        PopTips::ShowPopTips(kClosedChamber);
        return;
    }
    if (!itemProxy || !itemProxy->canPutinBackpack()) return;
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    const ActivityVO* practice =
        activities ? activities->getActivityVO(TovanDaoPracticeProxy::kPracticeActivity) : nullptr;
    // A count of 99 still passes and 100 stops. When the activity data is absent, the limit is not
    // checked here.
    if (practice && practice->num >= kDailyLimit) {
        PopTips::ShowPopTips(LocalizationText::GetText("今日次数已经用完"));
        return;
    }
    // Having no token does not always stop the practice: while the task named by the parameter is
    // found, the request is sent anyway. Otherwise the marker is taken off the board and the
    // get-way view is requested; OnGetWayClose puts the marker back.
    if (itemProxy->GetParcelItemNumByID(token) <= 0) {
        const NewTaskProxy* tasks = NewTaskProxy::Current();
        const std::optional<std::int32_t> freeTask = StringUtil::TryParseInt(Param(kFreeTaskParam));
        if (!tasks || !freeTask || !tasks->GetITriggerTask(*freeTask)) {
            UpdateEffect(false);
            SendNotification(N::SHOW_GET_WAY_VIEW, std::array<std::int32_t, 2>{token, 1});
            return;
        }
    }
    proxy->SendGetPracticeResult(nowIndex + 1, token);
    // The mask stays on until OnMaskCancel or the next Fill turns it off.
    shown->mask->GetGameObject().SetActive(true);
}

// Plays the step effect at once and starts the walk after kWalkDelay, so the effect is seen before
// the marker moves. Does nothing if the chamber's board is not loaded.
void TovanDaoPracticeMediator::OnPracticeSuc(const RoomVO& room) {
    RoomGame* board = Board(room.knightIslandId - 1);
    if (!board) return;
    // A new round after the big reward counts from before the first point: from 17 the start
    // becomes -1, so landing on point 2 is a step of 3, not -15, which would have no effect to
    // play.
    const std::int32_t from = board->nowPointIndex == RoomGame::kBigReward ? -1 : board->nowPointIndex;
    const std::int32_t to = TovanDaoPracticeProxy::PointIndex(room.knightIslandId, room.pointId);
    const std::int32_t step = to - from;
    host::UserLines::Say("companions: practice in chamber " + std::to_string(room.knightIslandId) +
                         " walks from point " + std::to_string(from) + " to " + std::to_string(to));
    PlayStep(step);
    std::shared_ptr<Timer> timer = TimerController::Instance().createTimer(kWalkDelay, 1);
    // The listener belongs to the timer, so holding the timer strongly inside it would form a
    // cycle that keeps both alive.
    std::weak_ptr<Timer> weak = timer;
    Self self = self_;
    const host::Handle<RoomGame> walked(board);
    // Copied because the reference is only good for the duration of this call, while the listener
    // runs later.
    const RoomVO arrived = room;
    timer->addTimerCompleteEventListener([self, walked, arrived, to, weak](Timer&) {
        TovanDaoPracticeMediator* m = Live(self);
        RoomGame* live = walked.Get();
        if (m && live) {
            live->PreUpdateRoom(to);
            if (m->proxy) {
                live->UpdateJackPot(m->proxy->jackpotInfoVO().SurplusNum);
                // Stored only once the walk has been started; this method does not move the room's
                // point during the delay, so the marker is not redrawn at its goal early on its
                // account.
                if (RoomVO* kept = m->proxy->Room(arrived.knightIslandId)) kept->pointId = arrived.pointId;
            }
        }
        if (const std::shared_ptr<Timer> done = weak.lock()) TimerController::Instance().deleteTimer(done);
    });
    timer->start();
    UpdateTokens();
}

// A loaded effect is kept per step and replayed. The first use, or one whose object is gone, loads
// it and continues in StepEffectLoaded.
void TovanDaoPracticeMediator::PlayStep(std::int32_t step) {
    const std::string effect = StepEffect(step);
    if (effect.empty()) return;
    host::UserLines::Say("companions: the step effect " + effect);
    const auto stored = rewardEffectDic.find(step);
    if (stored != rewardEffectDic.end() && stored->second) {
        if (EffectController* player = EffectController::instance())
            player->playEffect(stored->second.Get(), false, 1);
        return;
    }
    Self self = self_;
    SceneObjectFactory::createEffect(EffectController::EffectPathFolderOther, effect,
                                     [self, step](host::GameObject& loaded) {
                                         if (TovanDaoPracticeMediator* m = Live(self))
                                             m->StepEffectLoaded(step, loaded);
                                         else
                                             host::Engine::Destroy(loaded);
                                     });
}

void TovanDaoPracticeMediator::StepEffectLoaded(std::int32_t step, host::GameObject& loaded) {
    TovanDaoPracticeView* shown = view();
    const auto had = rewardEffectDic.find(step);
    // Two practices of the same step may both have asked for its effect: the first one kept wins.
    if (!shown || (had != rewardEffectDic.end() && had->second)) {
        host::Engine::Destroy(loaded);
        return;
    }
    rewardEffectDic[step] = &loaded;
    // The parent is set without keeping the world placement, and position and rotation are then
    // zeroed, so the effect sits exactly on its anchor. The quaternion takes w first, which makes
    // this the identity.
    loaded.SetParent(shown->rewardEffect, false);
    loaded.GetTransform().SetLocalPosition(glm::vec3(0));
    loaded.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (EffectController* player = EffectController::instance()) player->playEffect(&loaded, false, 1);
}

// True draws the marker at its stored point, false removes it by passing -1. The big reward also
// becomes -1, since that point is presented by the turntable and not on the track.
void TovanDaoPracticeMediator::UpdateEffect(bool play) {
    RoomGame* board = Board(nowIndex);
    if (!board) return;
    std::int32_t point = play ? PointOf(nowIndex + 1) : -1;
    if (point == RoomGame::kBigReward) point = -1;
    board->UpdateRoom(point);
}

void TovanDaoPracticeMediator::OnPracticeUpdate(std::int32_t chamber) {
    if (!view()) return;
    UpdateOpenState();
    if (RoomGame* board = Board(chamber - 1)) board->UpdateRoom(PointOf(chamber));
}

void TovanDaoPracticeMediator::OnMaskCancel() {
    if (TovanDaoPracticeView* shown = view()) shown->mask->GetGameObject().SetActive(false);
}

void TovanDaoPracticeMediator::OnOpenJackpot() {
    TovanDaoPracticeView* shown = view();
    if (!shown || !proxy) return;
    shown->jackPotBg->SetActive(true);
    shown->jackPot()->UpdateJackPot(proxy->jackpotInfoVO());
}

void TovanDaoPracticeMediator::OnUpdateJackpot() {
    TovanDaoPracticeView* shown = view();
    if (!shown || !proxy) return;
    shown->jackPot()->UpdateJackPot(proxy->jackpotInfoVO());
    if (nowIndex == -1) return;
    if (RoomGame* board = Board(nowIndex)) board->UpdateJackPot(proxy->jackpotInfoVO().SurplusNum);
}

void TovanDaoPracticeMediator::OnGetBigReward() { TurnToBigReward(); }

// The red point is checked even while the screen is closed; only the token counts need the view.
void TovanDaoPracticeMediator::OnParcel() {
    if (view()) UpdateTokens();
    if (proxy) proxy->checkRedPoint();
}

void TovanDaoPracticeMediator::OnSceneChange() {
    TovanDaoPracticeView* shown = view();
    if (shown && shown->GetGameObject().ActiveInHierarchy()) Close();
}

void TovanDaoPracticeMediator::OnGetWayClose() { UpdateEffect(true); }

// Puts the turntable back to its starting state: spinning, the plane taking input, the boxes
// visible and closeArea off. It has to undo what OpenBox changed last time.
void TovanDaoPracticeMediator::TurnToBigReward() {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    shown->roomPart->SetActive(false);
    shown->rewardPart->SetActive(true);
    shown->modelCamera->SetActive(true);
    StartRoat = true;
    shown->plane->GetGameObject().SetActive(true);
    const std::array<host::GameObject*, TovanDaoPracticeView::kBoxes> boxes = shown->Boxes();
    for (host::GameObject* box : boxes)
        if (host::Renderer* mesh = box->GetComponent<host::Renderer>()) mesh->SetEnabled(true);
    // boxIndex still names the box opened last, whose first child OpenBox switched on; it is
    // hidden again here. The range check covers the case where no box has been chosen.
    if (boxIndex >= 0 && boxIndex < TovanDaoPracticeView::kBoxes) {
        host::GameObject* last = boxes[static_cast<std::size_t>(boxIndex)];
        if (last->ChildCount() > 0) last->GetChild(0).SetActive(false);
    }
    shown->closeArea->GetGameObject().SetActive(false);
    shown->tipText->SetMarkup(
        host::Markup::Own(LocalizationText::GetText("气入丹田破关时，每日最多修炼100次")));
    host::UserLines::Say("companions: the big reward waits behind five boxes");
}

// Called per frame by the view but acts only while the reward part is visible and the spin is on.
// The angle is speed times frame time, so the pace does not depend on the frame rate.
void TovanDaoPracticeMediator::TurnFrame() {
    TovanDaoPracticeView* shown = view();
    if (!shown || !StartRoat || !shown->rewardPart->ActiveInHierarchy()) return;
    const host::Engine* engine = host::Engine::Current();
    const float seconds = engine ? static_cast<float>(engine->Time().deltaTime) : 0;
    shown->boxParent->GetTransform().Rotate(glm::vec3(0, seconds * shown->_RotationSpeed, 0));
    FaceCamera();
}

// Turning the parent also turns the boxes, so they are aimed at the camera again after each move.
// A box exactly at the camera position has no direction to look in and is skipped.
void TovanDaoPracticeMediator::FaceCamera() {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    const glm::vec3 camera = shown->modelCamera->GetTransform().Position();
    for (host::GameObject* box : shown->Boxes())
        if (box->GetTransform().Position() != camera) box->GetTransform().LookAt(camera);
}

// Holding the plane stops the automatic spin so that only the drag moves the table; letting go
// resumes it.
void TovanDaoPracticeMediator::PressTurntable(bool down) { StartRoat = !down; }

void TovanDaoPracticeMediator::DragTurntable(float dx) {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    // The sign is reversed: a drag of 10 to the right turns the table by -10 about y.
    shown->boxParent->GetTransform().Rotate(glm::vec3(0, -dx, 0));
    FaceCamera();
}

// Finds the box by its object name, remembers it and turns the table to its angle; OpenBox runs
// when the turn completes. An unknown name does nothing.
void TovanDaoPracticeMediator::ChooseBox(host::GameObject& box) {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    for (std::size_t i = 0; i < std::size(kBoxAngles); ++i) {
        if (box.Name() != kBoxAngles[i].name) continue;
        boxIndex = static_cast<std::int32_t>(i);
        chosenBox_ = &box;
        Self self = self_;
        std::shared_ptr<host::Tween> turn = host::Tweens::Rotate(
            shown->boxParent->GetTransform(), glm::vec3(0, kBoxAngles[i].angle, 0), kBoxTurnSeconds);
        turn->OnComplete([self] {
            if (TovanDaoPracticeMediator* m = Live(self)) m->OpenBox();
        });
        host::TweenManager::Instance().Start(std::move(turn));
        return;
    }
}

// Swaps the box mesh for its first child, plays the opening effect and asks the proxy for the
// award. The box is read through its handle because it may have gone during the turn.
void TovanDaoPracticeMediator::OpenBox() {
    TovanDaoPracticeView* shown = view();
    host::GameObject* box = chosenBox_.Get();
    if (!shown || !box) return;
    StartRoat = false;
    shown->plane->GetGameObject().SetActive(false);
    if (host::Renderer* mesh = box->GetComponent<host::Renderer>()) mesh->SetEnabled(false);
    if (box->ChildCount() > 0) box->GetChild(0).SetActive(true);
    if (EffectController* player = EffectController::instance())
        player->playEffect(EffectController::EffectPathFolderOther, "baoxiang_KQ", box, glm::vec3(0), false,
                           1);
    // The round is over, so the board's marker goes back to before the first point and the next
    // practice counts its step from -1.
    if (RoomGame* board = Board(nowIndex)) board->nowPointIndex = -1;
    if (proxy) {
        proxy->SendGetDrawAward();
        proxy->SendGetJackpotInfo();
    }
    shown->closeArea->GetGameObject().SetActive(true);
    shown->tipText->text = TovanDaoPracticeView::CountDownText(kCloseSeconds);
    // The seconds are set before the countdown starts, and the text is written first so the full
    // time shows at once.
    shown->CloseSec = kCloseSeconds;
    host::UserLines::Say("companions: box " + std::to_string(boxIndex + 1) + " opens");
    shown->StartCountDown();
}

// Reached from both a click on closeArea and the view's onCloseAward. It only sets which part is
// active, so a second call changes nothing.
void TovanDaoPracticeMediator::ReturnToRoom() {
    TovanDaoPracticeView* shown = view();
    if (!shown) return;
    shown->roomPart->SetActive(true);
    shown->rewardPart->SetActive(false);
}

void TovanDaoPracticeMediator::Close() {
    if (!view()) return;
    UIManager::HideUI(TovanDaoPracticeView::kAssetName, false, false);
}

// Returns the state to that of a first opening: nowIndex -1 lets ShowRoom past its same-chamber
// check, initRoom false makes Fill parse tokens and build again, and the emptied dictionary makes
// boards load anew. The grouped reward rows are kept.
void TovanDaoPracticeMediator::Reset() {
    rewardEffectDic.clear();
    StartRoat = true;
    nowIndex = -1;
    initRoom = false;
    RoomGameDic = {};
}
