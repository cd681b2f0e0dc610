/*
 * Takes a match from the count-up through the ready check to the wait for the others, driven by
 * notifications and by timers that tick once a second. ShowUI opens the view, Loaded prepares it,
 * and later steps reach it through viewUI, which is empty while no panel is loaded. curType
 * selects the arena or battlefield branch, so it has to be set before ShowUI. The ready countdown
 * and the waits share readyTime, so only one of them should be ticking at a time. HideUI ends the
 * run by dropping the three timers and the view.
 */
#include "features/battle/matching/QOVActivityPanelBattleMatchingMediator.h"

#include <initializer_list>
#include <string>

#include "base/random/RandomUtil.h"
#include "base/singleton/TestReset.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Self = QOVActivityPanelBattleMatchingMediator;

// The value itself is not read; its initializer files the reset during static initialization, so
// tests can clear the static flags between runs.
[[maybe_unused]] const bool kQOVActivityPanelBattleMatchingMediatorResetFiled =
    TestReset::File(&Self::ResetForTests);

std::string Text(const char* key) { return LocalizationText::GetText(key); }

void ScaleNow(host::Image* image, const glm::vec3& scale) {
    if (image) image->GetGameObject().GetTransform().SetLocalScale(scale);
}

// Yields 0 while the scene, the hero or the hero's characterVo is missing. RefreshHSZDData
// compares the result with the id it is given to tell whether the player is the one who confirmed.
std::int32_t HeroWorldId() {
    const SceneController* scene = SceneController::instance();
    const Hero* hero = scene ? scene->hero() : nullptr;
    return hero && hero->characterVo ? hero->characterVo->id : 0;
}

}  // namespace

// self_ holds a shared cell with this object's address. Callbacks keep a weak reference to the
// cell instead of a plain this, so they can tell when the mediator is gone.
Self::QOVActivityPanelBattleMatchingMediator() : TableMediator(NAME), self_(std::make_shared<Self*>(this)) {
    UIViewLoader::RegisterView<QOVActivityBattleMatchingView>(QOVActivityBattleMatchingView::kAssetName,
                                                              {QOVActivityBattleMatchingView::kAssetName});
    // Either proxy may still be null at this point; Battle() and Role() look again on use.
    battleProxy_ = QOVActivityBattleProxy::Current();
    roleProxy_ = RoleInfoProxy::Current();
}

// The cell is nulled before anything else, so a callback that has already locked it finds no
// mediator. The timers are then stopped and taken out of the controller, which would otherwise
// still know them.
Self::~QOVActivityPanelBattleMatchingMediator() {
    *self_ = nullptr;
    DeleteTimer(timer);
    DeleteTimer(readyTimer);
    DeleteTimer(waitTimer);
}

void Self::ResetForTests() {
    s_IsShowSSDMatching = false;
    s_IsShowHSZDMatching = false;
}

// Handlers differ in what they take: OnMatchingUI gets a pointer and accepts null, the ready
// handlers need an id, and the rest take nothing. Notifications can arrive with no view open, so
// each handler's path has to cope with an empty viewUI.
host::InterestTable<Self> Self::Interests() {
    return {
        {N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, &Self::OnMatchingUI},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_MATCHING, &Self::CancelMatching},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI, &Self::PlayReadyAnimation},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_READY, &Self::OnCancelReady},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_READY, &Self::OnReady},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI, &Self::CloseUI},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_GOON_MATCHING_TIME, &Self::GoOnMatchingTime},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_MINGGUANG_READY, &Self::OnMingGuangReady},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_JIA_READY_UI, &Self::OnJiaReadyUI},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_MING_GUANG_RESTASRT_MATCH, &Self::OnRestartMatch},
    };
}

// Looks the proxy up until it is found, then keeps that pointer. The result can still be null,
// which is why callers test it before sending a request.
QOVActivityBattleProxy* Self::Battle() {
    if (!battleProxy_) battleProxy_ = QOVActivityBattleProxy::Current();
    return battleProxy_;
}

RoleInfoProxy* Self::Role() {
    if (!roleProxy_) roleProxy_ = RoleInfoProxy::Current();
    return roleProxy_;
}

// Makes a timer with a period of 1 that calls the given member on each tick. It is returned
// unstarted, so the caller can store it and set its counter first.
std::shared_ptr<Timer> Self::NewTimer(void (Self::*tick)()) {
    std::shared_ptr<Timer> made = TimerController::Instance().createTimer(1, 0);
    std::weak_ptr<Self*> self = self_;
    // Both tests are needed: lock fails once the cell is gone, and a null inside it means the
    // destructor has begun.
    made->addTimerEventListener([self, tick](Timer&) {
        if (const auto alive = self.lock(); alive && *alive) ((**alive).*tick)();
    });
    return made;
}

// Takes the member by reference and empties it, so a later "if (!readyTimer)" or "if (!waitTimer)"
// test knows it must make a new one. An empty pointer is accepted, so callers need not check.
void Self::DeleteTimer(std::shared_ptr<Timer>& which) {
    if (!which) return;
    which->stop();
    TimerController::Instance().deleteTimer(which);
    which.reset();
}

// Notifications.

void Self::OnMatchingUI(const std::int32_t* type) {
    // Without a type the previous curType stays in force.
    if (type) curType = *type;
    isShowJia = false;
    ShowUI();
}

// The novice match always uses the arena layout. isShowJia makes InitView leave out the matching
// timer and Loaded start the scripted sequence instead.
void Self::OnJiaReadyUI() {
    isShowJia = true;
    curType = kArena;
    ShowUI();
}

// Goes through the notification rather than calling ShowUI, so curType and isShowJia are set the
// same way as for a first match.
void Self::OnRestartMatch() { SendNotification(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, kBattlefield); }

void Self::ShowUI() {
    // A second request while the panel is open does not load another view or restart its count.
    if (viewUI) return;
    OpenScreenFor<QOVActivityBattleMatchingView>(self_, QOVActivityBattleMatchingView::kPath, {},
                                                 &Self::Loaded);
}

// The order matters: BindParts fills the fields and slot lists, and viewUI must be set before the
// Init methods, because each of them reads the view from there and returns if it is empty.
void Self::Loaded(QOVActivityBattleMatchingView& loaded) {
    loaded.BindParts();
    viewUI = &loaded;
    InitView();
    InitUIEvent();
    InitLocalizationText();
    host::UserLines::Say("battle: matching panel, type " + std::to_string(curType));
    if (isShowJia) loaded.StartCoroutine(_DelayShowFakePanel(self_));
    // A ready check that arrived before the view had loaded was only noted by PlayReadyAnimation;
    // it is played now, after InitView has put the backgrounds at their starting scales.
    if (isShowReady) {
        isShowReady = false;
        PlayReadyAnimation();
    }
}

// Puts the view into its state before a match, so nothing from the template or an earlier use
// shows through, and raises the static flag that the team seams read to see whether matching is
// on.
void Self::InitView() {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) return;
    if (curType == kBattlefield) s_IsShowHSZDMatching = true;
    if (curType == kArena) s_IsShowSSDMatching = true;
    // ShowSSDReadyUI sets this flag and HideUI clears it. Finding it set means an arena ready
    // check lost its view without passing through HideUI, and the player gets a tip about it.
    if (isShowSSDReadyUI) {
        isShowSSDReadyUI = false;
        PopTips::ShowPopTips(Text("Activity_ywjwzbcxkspp"));
    }
    DeleteTimer(timer);
    curTime = 0;
    // The novice match has no timer here because _DelayShowFakePanel writes the time text itself;
    // two writers would overwrite each other.
    if (!isShowJia) timer = NewTimer(&Self::OnMatchingTick);
    // Starting points for PlayReadyAnimation: the ready background is flat and grows to full
    // height, and the arena background is at double size and shrinks to normal.
    ScaleNow(v->img_ready_bg, {1, 0, 1});
    ScaleNow(v->img_ssd_bg, {2, 2, 2});
    for (host::GameObject* part : {v->gb_ssdWait, v->gb_hszdWait, v->gb_sst, v->gb_hszd, v->gb_ready})
        SetShown(part, false);
    SetShown(v->btn_ready, false);
    SetShown(v->btn_cancel, false);
    SetTextOf(v->txt_hszd_leftNum, "0");
    SetTextOf(v->txt_hszd_rightNum, "0");
    for (auto* list : {&v->leftList, &v->rightList})
        for (const auto& slot : *list) {
            // A slot handle can be empty if its object is gone, so it is tested before use.
            if (!slot) continue;
            SetShown(slot->img_ready.Get(), false);
            SetTextOf(slot->txt_name, "");
            SetTextOf(slot->txt_job, "");
            SetShown(slot->img_head_bg, false);
            SetShown(slot->img_head, false);
        }
    if (timer) timer->start();
}

void Self::InitUIEvent() {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) return;
    std::weak_ptr<Self*> self = self_;
    BindClick(v->btn_matching, self, [](Self& m) {
        const std::int32_t type = m.curType;
        MessageBox::Show(
            Text("Activity_ts"), Text("Activity_sftcppzt"),
            [type] {
                // The box can outlive this mediator, so the callback keeps only a copy of the type
                // and fetches the proxy when the player confirms. It does not close the panel
                // itself.
                QOVActivityBattleProxy* battle = QOVActivityBattleProxy::Current();
                if (!battle) return;
                if (type == kBattlefield) battle->RequestMingGuangEndMatch();
                if (type == kArena) battle->RequestArenaEndMatch();
            },
            MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 30, Text("Tovan_qd"), Text("Tovan_qx"),
            CanvasLayerOption::System);
    });
    // Ends the countdown first, so that it cannot run out and send a refusal after the player has
    // accepted. The wait section appears only when the confirmation comes back through
    // CancelOrReady or RefreshHSZDData.
    BindClick(v->btn_ready, self, [](Self& m) {
        DeleteTimer(m.readyTimer);
        QOVActivityBattleProxy* battle = m.Battle();
        if (!battle) return;
        if (m.curType == kBattlefield) battle->RequestMingGuangReady();
        if (m.curType == kArena) battle->RequestArenaReady();
    });
    // Unlike the ready button, this closes the panel at once, without waiting for an answer. The
    // refusal goes out before HideUI resets the state.
    BindClick(v->btn_cancel, self, [](Self& m) {
        DeleteTimer(m.readyTimer);
        m.SendRefusal();
        m.HideUI();
    });
}

void Self::InitLocalizationText() {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) return;
    SetTextOf(v->txt_pipei, Text("Activity_ppz"));
    SetTextOf(v->txt_prompt, Text("Activity_qddqtwjzbwb"));
    SetTextOf(v->txt_prompt1, Text("Activity_qddqtwjzbwb"));
    SetTextOf(v->txt_btn_cancel, TextFormat::FormatPositional(Text("Activity_qx"), {" ", std::to_string(readyTime)}));
    SetTextOf(v->txt_btn_ready, TextFormat::FormatPositional(Text("Activity_zb"), {" "}));
}

// Matching.

void Self::OnMatchingTick() {
    ++curTime;
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) return;
    // The tick that brings curTime to 540 stops the timer and asks to end matching, so 539 is the
    // last value shown. The panel is not closed here.
    if (curTime >= kMatchingLimit) {
        if (timer) timer->stop();
        SendEndMatch();
        return;
    }
    SetTextOf(v->txt_matching_time, KitLite::GetTimeFormatFS(curTime, false));
    if (curTime == 1) host::UserLines::Say("battle: matching " + v->txt_matching_time->text);
}

void Self::SendEndMatch() {
    QOVActivityBattleProxy* battle = Battle();
    if (!battle) return;
    if (curType == kBattlefield) battle->RequestMingGuangEndMatch();
    if (curType == kArena) battle->RequestArenaEndMatch();
}

// Resumes the count-up with a fresh timer and leaves curTime alone: after a stop at 45 the next
// tick shows 46. ShowReadyUI clears both flags, so this does nothing once a ready check is on
// screen.
void Self::GoOnMatchingTime() {
    if (!viewUI || !(s_IsShowSSDMatching || s_IsShowHSZDMatching)) return;
    DeleteTimer(timer);
    timer = NewTimer(&Self::OnMatchingTick);
    timer->start();
}

// Ready check.

void Self::PlayReadyAnimation() {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) {
        // Remembered for Loaded, which clears the flag and calls this method again.
        isShowReady = true;
        return;
    }
    SetShown(v->gb_ready, true);
    SetShown(v->gb_matching, false);
    if (!v->img_ready_bg) return;
    std::weak_ptr<Self*> self = self_;
    auto grow = host::Tweens::Scale(v->img_ready_bg->GetGameObject().GetTransform(), {1, 1, 1}, 0.3f);
    // The panel may close or the mediator may go during the 0.3 seconds, so the callback checks
    // both again. A battlefield shows its ready section now; an arena first lets its own
    // background settle for another 0.1 seconds.
    grow->OnComplete([self] {
        const auto alive = self.lock();
        if (!alive || !*alive) return;
        Self& m = **alive;
        QOVActivityBattleMatchingView* shown = m.viewUI.Get();
        if (!shown) return;
        if (m.curType == kBattlefield) {
            m.ShowHSZDReadyUI();
            return;
        }
        if (!shown->img_ssd_bg) {
            m.ShowSSDReadyUI();
            return;
        }
        auto settle = host::Tweens::Scale(shown->img_ssd_bg->GetGameObject().GetTransform(), {1, 1, 1}, 0.1f);
        settle->OnComplete([self] {
            if (const auto still = self.lock(); still && *still) (*still)->ShowSSDReadyUI();
        });
        host::TweenManager::Instance().Start(std::move(settle));
    });
    host::TweenManager::Instance().Start(std::move(grow));
}

// Shared start of both ready layouts. Clearing the static flags tells the team seams that matching
// is over, and clearing isWaitingTime lets the next battlefield confirmation start its wait.
void Self::ShowReadyUI() {
    s_IsShowSSDMatching = false;
    s_IsShowHSZDMatching = false;
    isWaitingTime = false;
    if (QOVActivityBattleMatchingView* v = viewUI.Get()) {
        SetShown(v->btn_ready, true);
        SetShown(v->btn_cancel, true);
    }
}

void Self::ShowSSDReadyUI() {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    RoleInfoProxy* role = Role();
    QOVActivityBattleProxy* battle = Battle();
    // With an empty team list nothing is changed, so slots already filled by ShowJiaReadUI keep
    // their content.
    if (!v || !role || !battle || battle->matchingTeamList.empty()) return;
    isShowSSDReadyUI = true;
    ShowReadyUI();
    SetTextOf(v->txt_title, Text("Activity_sst"));
    SetShown(v->gb_sst, true);
    SetShown(v->gb_hszd, false);
    const RoleBaseInfoVO& me = role->roleBaseInfo();
    std::size_t left = 0;
    std::size_t right = 0;
    for (const TeamInfo& player : battle->matchingTeamList) {
        // Camp 1 fills the left list and any other camp the right, each with its own index. Camps
        // 1, 2, 1 land in left 0, right 0 and left 1. Players beyond the slots of their side are
        // skipped.
        auto& list = player.camp == 1 ? v->leftList : v->rightList;
        std::size_t& next = player.camp == 1 ? left : right;
        if (next >= list.size()) continue;
        QOVActivityBattleMatchingInfo* slot = list[next++].Get();
        if (!slot) continue;
        // CancelOrReady finds the slot by this id later, so it is stored for hidden players too.
        slot->roleId = player.roleId;
        if (player.roleId == me.roleid) {
            SetTextOf(slot->txt_name, me.name());
            SetTextOf(slot->txt_job, KitLite::GetCareer(me.clan));
            SetShown(slot->img_head_bg, true);
            SetShown(slot->img_head, true);
            if (slot->img_head)
                slot->img_head->sprite = KitLite::GetHeadImgage(me.clan, me.gender).value_or(host::Sprite{});
            SetShown(slot->img_other.Get(), false);
        } else {
            // Other players stay anonymous: the same placeholder text stands for name and career,
            // and the mark replaces the head.
            SetTextOf(slot->txt_name, Text("Activity_wz"));
            SetTextOf(slot->txt_job, Text("Activity_wz"));
            SetShown(slot->img_other.Get(), true);
            SetShown(slot->img_head_bg, false);
            SetShown(slot->img_head, false);
        }
    }
    StartReadyTime();
}

void Self::ShowHSZDReadyUI() {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    RoleInfoProxy* role = Role();
    if (!v || !role || !Battle()) return;
    ShowReadyUI();
    SetShown(v->img_hszd_ready, false);
    SetTextOf(v->txt_title, Text("Activity_hszd"));
    SetShown(v->gb_sst, false);
    SetShown(v->gb_hszd, true);
    const RoleBaseInfoVO& me = role->roleBaseInfo();
    SetTextOf(v->txt_hszd_name, me.name());
    SetTextOf(v->txt_hszd_job, KitLite::GetCareer(me.clan));
    if (v->img_hszd_head)
        v->img_hszd_head->sprite = KitLite::GetHeadImgage(me.clan, me.gender).value_or(host::Sprite{});
    StartReadyTime();
}

// The label carries the seconds left, so it is rebuilt on each tick. The battlefield and the arena
// use different wording, and another curType leaves the text as it is.
void Self::RefreshCancelText() {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) return;
    const char* key = curType == kBattlefield ? "Activity_fq" : curType == kArena ? "Activity_qx" : nullptr;
    if (key) SetTextOf(v->txt_btn_cancel, TextFormat::FormatPositional(Text(key), {" ", std::to_string(readyTime)}));
}

void Self::StartReadyTime() {
    if (!readyTimer) readyTimer = NewTimer(&Self::OnReadyTick);
    // The count-up is stopped but not deleted, so curTime stays at the value reached.
    if (timer) timer->stop();
    readyTime = kReadySeconds;
    RefreshCancelText();
    host::UserLines::Say("battle: ready " + std::to_string(readyTime));
    readyTimer->start(1, 0);
}

// From 20 the label runs down to 0, and the tick after that makes readyTime -1 and sends the
// refusal. Stopping the timer first keeps the refusal from being sent again on later ticks.
void Self::OnReadyTick() {
    --readyTime;
    if (readyTime >= 0) {
        RefreshCancelText();
        return;
    }
    if (readyTimer) readyTimer->stop();
    SendRefusal();
}

void Self::SendRefusal() {
    QOVActivityBattleProxy* battle = Battle();
    if (!battle) return;
    if (curType == kBattlefield) battle->RequestMingGuangReadyCancell();
    if (curType == kArena) battle->RequestArenaMatchCancel();
}

// Handles one player's answer. A confirmation marks that player's slot, while a refusal by anyone
// closes the panel, even if no slot carries the id.
void Self::CancelOrReady(std::int64_t roleId, bool confirmed) {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) return;
    QOVActivityBattleMatchingInfo* found = nullptr;
    for (auto* list : {&v->leftList, &v->rightList})
        for (const auto& slot : *list)
            if (!found && slot && slot->roleId == roleId) found = slot.Get();
    if (found) SetShown(found->img_ready.Get(), confirmed);
    if (!confirmed) {
        HideUI();
        return;
    }
    RoleInfoProxy* role = Role();
    // Another player's confirmation ends here; only the player's own one swaps the buttons for the
    // wait section.
    if (!role || roleId != role->roleBaseInfo().roleid) return;
    if (!waitTimer) waitTimer = NewTimer(&Self::OnWaitTick);
    SetShown(v->btn_ready, false);
    SetShown(v->btn_cancel, false);
    SetShown(v->gb_ssdWait, true);
    SetShown(v->gb_hszdWait, false);
    // The arena wait starts again from the full 20 seconds, however much of the ready countdown
    // was used.
    readyTime = kReadySeconds;
    SetTextOf(v->txt_ssd_ready_time, std::to_string(readyTime));
    host::UserLines::Say("battle: confirmed, waiting " + std::to_string(readyTime));
    waitTimer->start(1, 0);
}

// Updates both tallies on every confirmation, then goes on only if the id is the player's own
// hero.
void Self::RefreshHSZDData(std::int64_t id) {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    QOVActivityBattleProxy* battle = Battle();
    if (!v || !battle || !Role()) return;
    SetTextOf(v->txt_hszd_leftNum, std::to_string(battle->lanNum));
    SetTextOf(v->txt_hszd_rightNum, std::to_string(battle->hongNum));
    if (id != HeroWorldId()) return;
    if (readyTimer) readyTimer->stop();
    SetShown(v->btn_ready, false);
    SetShown(v->btn_cancel, false);
    SetShown(v->gb_ssdWait, false);
    SetShown(v->gb_hszdWait, true);
    if (!waitTimer) waitTimer = NewTimer(&Self::OnWaitTick);
    SetShown(v->img_hszd_ready, true);
    // A repeated notification for the player must not restart the wait. readyTime is not reset
    // either: a player who confirms with 12 seconds left waits from 12.
    if (isWaitingTime) return;
    isWaitingTime = true;
    SetTextOf(v->txt_hszd_ready_time, std::to_string(readyTime));
    host::UserLines::Say("battle: confirmed, waiting " + std::to_string(readyTime));
    waitTimer->start(1, 0);
}

// Counts down the wait after the player's own confirmation. When it passes 0 the panel closes
// without sending a request.
void Self::OnWaitTick() {
    --readyTime;
    if (readyTime < 0) {
        HideUI();
        return;
    }
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) return;
    SetTextOf(curType == kBattlefield ? v->txt_hszd_ready_time : v->txt_ssd_ready_time,
            std::to_string(readyTime));
}

// Closing.

void Self::CloseUI() {
    if (curType == kArena)
        if (QOVActivityBattleProxy* battle = Battle()) battle->RequestArenaEndMatch();
    if (viewUI) HideUI();
}

void Self::CancelMatching() { HideUI(); }

void Self::HideUI() {
    s_IsShowSSDMatching = false;
    s_IsShowHSZDMatching = false;
    isShowSSDReadyUI = false;
    isWaitingTime = false;
    // Flags and timers are cleared before the view is tested, so they do not linger when the view
    // has already gone.
    DeleteTimer(waitTimer);
    DeleteTimer(readyTimer);
    DeleteTimer(timer);
    QOVActivityBattleMatchingView* v = viewUI.Get();
    if (!v) return;
    // The handle is emptied before the hide call, so any code that runs during it already finds
    // the panel closed, and ShowUI can open a new one. The local pointer still serves for the
    // asset name.
    viewUI.Reset();
    host::UserLines::Say("battle: matching panel closed");
    UIManager::HideUI(v->uiAssetName(), true, false);
}

// The novice match.

host::Task Self::_DelayShowFakePanel(std::weak_ptr<Self*> self) {
    // Looks the mediator up afresh after each pause, since it or the view may have gone meanwhile.
    // No lock is held across a co_await.
    const auto mediator = [&self]() -> Self* {
        const auto alive = self.lock();
        return alive ? *alive : nullptr;
    };
    const std::int32_t seconds = RandomUtil::getRandomInt(5, 9);
    if (Self* m = mediator(); m && m->viewUI) SetShown(m->viewUI->gb_matching, true);
    // Imitates a real count-up: with seconds at 6 it shows 1 to 6, one second each, and stops
    // early if the panel closes.
    for (std::int32_t i = 1; i <= seconds; ++i) {
        Self* m = mediator();
        if (!m || !m->viewUI) co_return;
        SetTextOf(m->viewUI->txt_matching_time, KitLite::GetTimeFormatFS(i, false));
        co_await host::WaitForSeconds{1};
    }
    if (Self* m = mediator(); m && m->viewUI) {
        SetTextOf(m->viewUI->txt_matching_time, "");
        SetShown(m->viewUI->gb_matching, false);
    }
    co_await host::WaitForSeconds{0.5f};
    // The ready section has to be up before the novice step is announced 0.1 seconds later.
    if (Self* m = mediator()) m->ShowJiaReadUI();
    co_await host::WaitForSeconds{0.1f};
    if (mediator()) NotifyFacade(N::START_DO_NOVICE, kNoviceStep);
}

void Self::ShowJiaReadUI() {
    QOVActivityBattleMatchingView* v = viewUI.Get();
    RoleInfoProxy* role = Role();
    if (!v || !role) return;
    // Shows the ready section and starts the background animation; the slots are filled below
    // without waiting for it to finish.
    PlayReadyAnimation();
    SetShown(v->gb_sst, true);
    const RoleBaseInfoVO& me = role->roleBaseInfo();
    for (std::size_t i = 0; i < v->leftList.size(); ++i) {
        QOVActivityBattleMatchingInfo* slot = v->leftList[i].Get();
        if (!slot) continue;
        SetShown(slot->img_ready.Get(), true);
        // The player takes the second left slot, the middle one of three, and the other slots get
        // the placeholder name. All of them are marked ready at once, since nobody really confirms
        // here.
        if (i == 1) {
            SetTextOf(slot->txt_name, me.name());
            SetShown(slot->img_head_bg, true);
            SetShown(slot->img_head, true);
            if (slot->img_head)
                slot->img_head->sprite = KitLite::GetHeadImgage(me.clan, 1).value_or(host::Sprite{});
        } else {
            SetTextOf(slot->txt_name, Text("Activity_wz"));
        }
    }
    for (const auto& slot : v->rightList) {
        if (!slot) continue;
        SetShown(slot->img_ready.Get(), true);
        SetTextOf(slot->txt_name, Text("Activity_wz"));
    }
    SetShown(v->gb_ssdWait, true);
    // A wait that is already counting keeps its time and its handler.
    if (waitTimer) return;
    readyTime = kNoviceWaitSeconds;
    waitTimer = NewTimer(&Self::OnNoviceTick);
    waitTimer->start();
}

// Starting from 5, the ticks show 4 down to 0 and the sixth closes the panel. HideUI deletes this
// timer, so the request that follows is sent once.
void Self::OnNoviceTick() {
    --readyTime;
    if (readyTime < 0) {
        HideUI();
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_ARENA_FAKE, {});
        return;
    }
    if (QOVActivityBattleMatchingView* v = viewUI.Get())
        SetTextOf(v->txt_ssd_ready_time, std::to_string(readyTime));
}
