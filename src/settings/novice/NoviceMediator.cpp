/*
 * Drives the novice guide from game notifications. A trigger is stored in m_trigger and passes the
 * done, dungeon and HUD checks; then the overlay is shown and, at the end of the frame, DoContinue
 * fetches the step, tests its conditions and starts it. The view reports a finished step to
 * NextStep, which moves to the next row or closes the group. A trigger that cannot start stays
 * pending in m_trigger, and later HUD, scene or story notifications try it again. Coroutines hold
 * a weak reference to life_ and test it after each wait before touching the mediator.
 */
#include "settings/novice/NoviceMediator.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/MainUIAddtionType.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneQueries.h"
#include "host/scene/Task.h"
#include "role/RoleInfoProxy.h"
#include "settings/NoviceSeams.h"
#include "settings/novice/NoviceDelayMask.h"
#include "settings/novice/NoviceProxy.h"
#include "settings/novice/NoviceView.h"
#include "settings/novice/NoviceViews.h"
#include "ui/dialog/MessageBox.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/screen/UIManager.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The triggers that start their steps inside a dungeon too.
constexpr std::array<std::int32_t, 10> kDungeonTriggers = {7, 101, 102, 103, 104, 351, 359, 360, 391, 392};
// Groups whose first step starts without forcing the main HUD open.
constexpr std::array<std::int32_t, 5> kHudFreeGroups = {135, 136, 145, 151, 156};
constexpr std::int32_t kGuardedBuffRow = 158;
constexpr std::int32_t kSectQuestTrigger = 371;
constexpr std::int32_t kSectQuestActivity = 5101;
// The comparison is "greater than", so a count of 19 still lets the guide start and 20 stops it.
constexpr std::int32_t kSectQuestLimit = 19;
constexpr std::int32_t kBattleReadyTrigger = 342;
constexpr std::int32_t kBattleRulesTrigger = 343;
constexpr std::int32_t kPutOnTrigger = 54;
constexpr std::int32_t kRideTrigger = 55;
constexpr std::int32_t kOperationType = 1;
constexpr const char* kStopAutoAttack = "新手引导 NoviceMediator";
constexpr const char* kInterruptTask = "novice";

// Inside this template N is the array's size and hides the notification alias N declared above.
template <std::size_t N>
bool In(const std::array<std::int32_t, N>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::int32_t ParseInt(std::string_view text) {
    if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(text)) return *value;
    // DoContinue catches this exception type, so a malformed number costs one step and not the
    // session.
    throw std::invalid_argument("conditions: \"" + std::string(text) + "\" is not an integer");
}

}  // namespace

NoviceMediator::NoviceMediator() : TableMediator(NAME) {
    RegisterNoviceViews();
    DataModelManager::RegisterDataModel(this);
}

host::InterestTable<NoviceMediator> NoviceMediator::Interests() {
    using M = NoviceMediator;
    return {
        {N::START_DO_NOVICE, &M::OnStartDoNovice},
        {N::CANCEL_ALL_NOVICE, &M::OnCancelAll},
        {N::RESET_NOVICE, &M::OnResetNovice},
        {N::MAIN_UI_READY, &M::OnMainUiReady},
        {N::ROLE_CHANGE_SCENE, &M::OnChangeScene},
        {N::MAINUI_ANI_OVER, &M::OnAniOver},
        {N::MAINUI_SYSTEM_OPEN_ANIM_START, &M::OnSystemButtonShown},
        {N::STORY_PLAY_START, &M::OnStoryStart},
        {N::STORY_PLAY_FINISHED, &M::OnStoryFinished},
        {N::ADD_ONE_NEWTASK, &M::OnNewTask},
        {N::TASK_COMPLETE, &M::OnTaskComplete},
        {N::OnClick_Task_Navigation, &M::OnTaskNavigation},
        {N::GET_LEVEL_REWARD, &M::OnLevelReward},
        {N::NOVICE_ROLE_LEVEL_UP, &M::OnRoleLevelUp},
        {N::ROLE_BUFF_ADD, &M::OnBuffAdd},
    };
}

NoviceProxy* NoviceMediator::Model() {
    if (!proxy_) {
        // The proxy is cached once found. It can still be null when no facade or proxy exists,
        // which is why callers test the result.
        if (host::Facade* facade = host::Facade::Current()) proxy_ = facade->RetrieveProxy<NoviceProxy>();
    }
    return proxy_;
}

// Triggers found in here take the same route as those from outside: over the bus and back in
// through OnStartDoNovice.
void NoviceMediator::Raise(std::int32_t trigger) { NotifyFacade(N::START_DO_NOVICE, trigger); }

void NoviceMediator::OnStartDoNovice(std::int32_t trigger) {
    DebugUtil::log("##START_DO_NOVICE " + std::to_string(trigger));
    PrepareStartDoNoviceImpl(trigger);
}

void NoviceMediator::OnCancelAll() {
    if (NoviceProxy* model = Model()) model->CancelAllNovice();
}

void NoviceMediator::OnResetNovice() {
    if (NoviceProxy* model = Model()) model->ResetNoviceData();
}

void NoviceMediator::OnMainUiReady() {
    m_uiReady = true;
    // Whatever trigger is still pending gets another try, at whichever step its group stands.
    if (m_trigger != -1) Raise(m_trigger);
}

void NoviceMediator::OnChangeScene() {
    // A trigger held back inside a dungeon was kept in m_trigger; leaving the dungeon is its next
    // chance.
    if (m_trigger != -1) Raise(m_trigger);
}

void NoviceMediator::OnAniOver(bool shown) {
    m_uiReady = shown;
    NoviceProxy* model = Model();
    // Only a first step is retried here; a group already under way is not started again because
    // the HUD came back.
    if (shown && m_trigger != -1 && model && model->GetStepByTrigger(m_trigger) == 1) Raise(m_trigger);
}

// A feature's opening raises its guide at once, while its button still waits behind the new-feature
// pop-up, so the step finds no target and is dropped with its trigger pending. The HUD puts the
// button in place on this notification; at the end of the frame, when it has, the pending first
// step is tried again, as when the HUD comes back on screen.
void NoviceMediator::OnSystemButtonShown() {
    NoviceProxy* model = Model();
    host::Engine* engine = host::Engine::Current();
    if (m_trigger == -1 || !model || model->GetStepByTrigger(m_trigger) != 1 || !engine) return;
    // The lambda captures nothing and takes its data as parameters: those are copied into the
    // coroutine's frame, while captures would die with the lambda object before the coroutine
    // resumes.
    auto retry = [](NoviceMediator* self, std::weak_ptr<int> life) -> host::Task {
        co_await host::WaitForEndOfFrame{};
        // The pending trigger is read again after the wait, since it may have been replaced or
        // cleared in the meantime.
        if (!life.expired() && self->m_trigger != -1) self->Raise(self->m_trigger);
    };
    engine->StartCoroutine(retry(this, life_));
}

// While a story plays, DoContinue does not force the HUD open for a first step.
void NoviceMediator::OnStoryStart() { m_isAni = true; }

void NoviceMediator::OnStoryFinished() {
    m_isAni = false;
    // The pending trigger goes straight to the condition check, without a new notification and
    // without the done check.
    if (m_trigger != -1) CheckNoviceCondition(m_trigger);
}

// The handlers from here to OnBuffAdd translate one event each into a kind and a parameter;
// CheckTypeSendTrigger finds the trigger that belongs to the pair.
void NoviceMediator::OnNewTask(std::int32_t taskId) {
    CheckTypeSendTrigger(NoviceTriggerType::GetTask, taskId);
}
void NoviceMediator::OnTaskComplete(std::int32_t taskId) {
    CheckTypeSendTrigger(NoviceTriggerType::ComTask, taskId);
}
void NoviceMediator::OnTaskNavigation(std::int32_t taskId) {
    CheckTypeSendTrigger(NoviceTriggerType::ClickTask, taskId);
}
void NoviceMediator::OnLevelReward(std::int32_t rewardId) {
    CheckTypeSendTrigger(NoviceTriggerType::GetLvAward, rewardId);
}
void NoviceMediator::OnRoleLevelUp(std::int32_t level) {
    CheckTypeSendTrigger(NoviceTriggerType::RoleLv, level);
}

void NoviceMediator::OnBuffAdd(std::int32_t buffId) {
    const NewbiePo* guarded = StaticDataManager::Instance().GetStaticData<NewbiePo>(kGuardedBuffRow);
    if (!guarded) {
        // Without the row the buff cannot be compared, so it is passed on like any other.
        host::Log::Warning("NoviceMediator: the step table has no row 158; the buff guard is skipped");
    } else if (buffId == guarded->step_parameter) {
        // That buff's step only starts while its target is on screen.
        host::GameObject* target = host::FindActiveByPath(guarded->click_coordinate);
        // Returning here raises nothing, so m_trigger is untouched and this buff event is not
        // retried later.
        if (!target) return;
    }
    CheckTypeSendTrigger(NoviceTriggerType::BuffId, buffId);
}

void NoviceMediator::PrepareStartDoNoviceImpl(std::int32_t trigger) {
    // Stored before the checks, so a trigger that fails one remains pending. There is one slot: a
    // new trigger replaces the one that was waiting.
    m_trigger = trigger;
    NoviceProxy* model = Model();
    if (!model || model->CheckIsDone(trigger)) return;
    CheckNoviceCondition(trigger);
}

bool NoviceMediator::CheckDungeon(std::int32_t trigger) {
    // Passes without a scene controller, outside dungeons, or for a listed trigger: inside a
    // dungeon 101 goes on and 100 is held back.
    return !SceneController::instance() || !SceneController::isInDungeon || In(kDungeonTriggers, trigger);
}

void NoviceMediator::CheckNoviceCondition(std::int32_t trigger) {
    if (!CheckDungeon(trigger)) return;
    NoviceProxy* model = Model();
    if (!model) return;
    const NewbiePo* row = model->GetNewBieByTrigger(trigger);
    if (!row) return;
    // Delay 1 waits for the HUD to be on screen, delay 2 for its lower-right toggle to show the
    // skills. If the state already fits, the step goes on without waiting.
    if (row->delay == 1 && IsNotInScreen()) {
        WaitForHud(trigger, &NoviceMediator::IsNotInScreen);
        return;
    }
    if (row->delay == 2 && IsNotInGrowthToggle()) {
        // Asks once for the toggle to switch; the wait below then polls until it has.
        NotifyFacade(N::ToggleSkillGrow);
        WaitForHud(trigger, &NoviceMediator::IsNotInGrowthToggle);
        return;
    }
    ShowNoviceUIAndStartNovice(trigger);
}

void NoviceMediator::WaitForHud(std::int32_t trigger, bool (*waiting)()) {
    // Has to come first: it ends an earlier wait, so one wait runs at a time, and it also hides
    // the mask, which is shown again just below.
    StopCor();
    if (auto* mask = dynamic_cast<NoviceDelayMask*>(
            UIManager::ShowUI(kDelayMaskPath, CanvasLayerOption::System, false, false, false))) {
        m_DelayMask = mask;
        mask->SetEnable(true);
    }
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    auto wait = [](NoviceMediator* self, std::weak_ptr<int> life, std::int32_t pending,
                   bool (*busy)()) -> host::Task {
        // The HUD state is polled once per frame with no time limit. The mask hides itself after
        // about a second, so a long wait goes on without it.
        while (busy()) {
            co_await host::WaitForEndOfFrame{};
            if (life.expired()) co_return;
        }
        // One more frame end passes after the state fits, before the step starts.
        co_await host::WaitForEndOfFrame{};
        if (life.expired()) co_return;
        // Cleared while this coroutine is finishing, so that a later StopCor does not try to stop
        // one that has already ended.
        self->m_CorWaiting = {};
        if (NoviceDelayMask* mask = self->m_DelayMask.Get()) mask->SetEnable(false);
        self->ShowNoviceUIAndStartNovice(pending);
    };
    m_CorWaiting = engine->StartCoroutine(wait(this, life_, trigger, waiting));
}

void NoviceMediator::StopCor() {
    if (m_CorWaiting) {
        if (host::Engine* engine = host::Engine::Current()) engine->StopCoroutine(m_CorWaiting);
        m_CorWaiting = {};
    }
    // Done even when no wait was running, so that the mask does not stay up.
    if (NoviceDelayMask* mask = m_DelayMask.Get()) mask->SetEnable(false);
}

// This and the next check are passed to WaitForHud as plain function pointers, so they read shared
// HUD state and use no member.
bool NoviceMediator::IsNotInScreen() { return MainUIAddtionType::mainUIState != MainUIState::IN_SCREEN; }

bool NoviceMediator::IsNotInGrowthToggle() {
    return MainUIAddtionType::mainUIRightBottomToggleState != MainUIRightBottomToggleState::IN_SKILL;
}

void NoviceMediator::CheckTypeSendTrigger(NoviceTriggerType kind, std::int32_t param) {
    NoviceProxy* model = Model();
    // Until the proxy has built its mapping, events are dropped here and not queued.
    if (!model || !model->MappingBuilt()) return;
    const auto rows = model->m_triggerNoviceDic.find(kind);
    if (rows == model->m_triggerNoviceDic.end()) return;
    const auto row = rows->second.find(param);
    if (row == rows->second.end()) return;
    const std::int32_t trigger = row->second.triggering;
    if (trigger == kSectQuestTrigger) {
        // An unknown count is treated as 0, so the guide is still offered when the activity has no
        // data.
        const std::optional<std::int32_t> done =
            NoviceSeams::Instance().activityDoneCount(kSectQuestActivity);
        if (done.value_or(0) > kSectQuestLimit) return;
    }
    Raise(trigger);
}

bool NoviceMediator::AnalyzeCondition(const std::string& conditions) {
    // The text is split at the first bar: "2|30" gives kind 2 and value 30. A text without a bar
    // is an error, not an empty condition.
    const std::size_t bar = conditions.find('|');
    if (bar == std::string::npos)
        throw std::invalid_argument("conditions: \"" + conditions + "\" has no '|'");
    const std::string_view text(conditions);
    return CheckConditionsType(ParseInt(text.substr(0, bar)), ParseInt(text.substr(bar + 1)));
}

bool NoviceMediator::CheckConditionsType(std::int32_t kind, std::int32_t value) {
    switch (kind) {
        case ConditionsType::IsTaskSat:
            return CheckIfInTask(value);
        case ConditionsType::IsLvSat:
            return CheckRoleLevel(value);
        case ConditionsType::IsLvGreater:
            return CheckRoleLvGreaterThan(value);
        default:
            // An unknown kind throws the same type as a parse error, so DoContinue logs it with
            // the row's id and skips the step.
            throw std::invalid_argument("Wrong type of ConditionsType:" + std::to_string(kind) +
                                        " conditions");
    }
}

bool NoviceMediator::CheckIfInTask(std::int32_t taskId) { return NoviceSeams::Instance().holdsTask(taskId); }

namespace {

std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without a role model the level is 0, which meets an upper limit such as 30 and fails a lower
    // limit of 1 or more.
    return role ? role->roleBaseInfo().level : 0;
}

}  // namespace

// Both level tests include the limit: at level 30 a limit of 30 satisfies this one and the next.
bool NoviceMediator::CheckRoleLevel(std::int32_t limitLv) { return RoleLevel() <= limitLv; }

bool NoviceMediator::CheckRoleLvGreaterThan(std::int32_t limitLv) { return RoleLevel() >= limitLv; }

void NoviceMediator::ShowNoviceUIAndStartNovice(std::int32_t trigger) {
    m_CorWaiting = {};
    if (auto* view = dynamic_cast<NoviceView*>(
            UIManager::ShowUI(kViewPath, CanvasLayerOption::System, false, false, false))) {
        // A view that is still alive is kept; the handle is filled again only after the earlier
        // view is gone.
        if (!view_) view_ = view;
    }
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    auto next = [](NoviceMediator* self, std::weak_ptr<int> life, std::int32_t pending) -> host::Task {
        // DoContinue runs at the end of the frame, after the overlay has been shown, and looks the
        // step up afresh instead of relying on the earlier row.
        co_await host::WaitForEndOfFrame{};
        if (!life.expired()) self->DoContinue(pending);
    };
    engine->StartCoroutine(next(this, life_, trigger));
}

void NoviceMediator::DoContinue(std::int32_t trigger) {
    NoviceProxy* model = Model();
    const NewbiePo* row = model ? model->CheckIsTrigger(trigger) : nullptr;
    if (!row) {
        // With no step to run the stored row is dropped too, so that DoNovice cannot start an
        // outdated one.
        m_nowNovicePo.reset();
        return;
    }
    // The row is copied, so the running step does not depend on the proxy's or the table's
    // storage.
    m_nowNovicePo = *row;
    const NewbiePo& step = *m_nowNovicePo;
    if (!step.conditions.empty()) {
        try {
            // An unmet condition leaves m_trigger pending, so a later HUD, scene or story
            // notification can test it again.
            if (!AnalyzeCondition(step.conditions)) return;
        } catch (const std::invalid_argument& error) {
            // A data error of the step table: this step does not start.
            host::Log::Warning(std::string("NoviceMediator: row ") + std::to_string(step.id) + ": " +
                               error.what());
            return;
        }
    }
    const bool first = step.newbie_step == 1;
    // With the HUD off screen the step is given up for now and the HUD is forced open. When
    // OnAniOver reports it shown, the trigger is raised again and this time passes.
    if (first && !In(kHudFreeGroups, step.newbie_group) && !m_isAni && IsNotInScreen()) {
        NotifyFacade(N::FRIEND_RESET_TAB);
        NotifyFacade(N::MAIN_UI_FORCE_OPEN);
        return;
    }
    if (first) NotifyFacade(N::EQUIPMENT_LIST_CLOSE);
    // A step of type NoneForce lets the player's current activity go on; the other types interrupt
    // it.
    if (step.type != NoviceType::NoneForce) {
        BreakOthers(true);
        DoBreak();
    }
    DoNovice();
}

void NoviceMediator::BreakOthers(bool breakAutoBattle) {
    if (SceneController* scene = SceneController::instance()) scene->heroRunStop();
    // Auto attack is stopped by the first call only; the repeats from DoBreak pass false and leave
    // it out.
    if (breakAutoBattle) NotifyFacade(N::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string(kStopAutoAttack));
    NotifyFacade(N::CLOSE_NPCDIALOGPANEL);
    NotifyFacade(N::CLOSE_SMALL_GAME_VIEW);
    NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION, std::string(kInterruptTask));
    if (GeneralOperationBox::IsRunning() && GeneralOperationBox::currType() == kOperationType)
        GeneralOperationBox::Hide();
    if (MessageBoxView* box = MessageBox::messageBoxView()) {
        // Only an active box is remembered and hidden. A repeat finds it inactive and leaves the
        // handle as it is, so NextStep can still show it again.
        if (box->GetGameObject().ActiveSelf()) {
            hiddenMessageBox_ = &box->GetGameObject();
            box->GetGameObject().SetActive(false);
        }
    }
}

void NoviceMediator::DoBreak() {
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    auto repeat = [](NoviceMediator* self, std::weak_ptr<int> life) -> host::Task {
        // Three rounds of three calls, nine in all, spread over several frames and at least 0.3
        // seconds, so that dialogs or movement starting slightly after the step are interrupted as
        // well.
        for (int round = 0; round < 3; ++round) {
            co_await host::WaitForEndOfFrame{};
            if (life.expired()) co_return;
            self->BreakOthers(false);
            co_await host::NextFrame{};
            co_await host::WaitForEndOfFrame{};
            if (life.expired()) co_return;
            self->BreakOthers(false);
            co_await host::WaitForSeconds{0.1};
            if (life.expired()) co_return;
            self->BreakOthers(false);
        }
    };
    engine->StartCoroutine(repeat(this, life_));
}

void NoviceMediator::DoNovice() {
    NoviceView* view = view_.Get();
    if (!m_nowNovicePo) {
        host::Log::Warning("引导数据为空！");
        return;
    }
    if (!view) return;
    // Both callbacks are set before StartDoNovice, so they are in place for whatever the view
    // reports while it starts.
    view->m_actClicked = [this](std::int32_t group, std::int32_t step, std::int32_t id,
                                std::int32_t jumpOver) { NextStep(group, step, id, jumpOver); };
    view->m_isDoingAct = [this](bool doing) { ChangeIsDoingState(doing); };
    view->StartDoNovice(*m_nowNovicePo);
    SceneController* scene = SceneController::instance();
    // The hero is asked to dismount for a step, except under triggers 54 and 55.
    if (Hero* hero = scene ? scene->hero() : nullptr;
        hero && m_trigger != kPutOnTrigger && m_trigger != kRideTrigger)
        hero->requestDisMountMyHorse();
}

void NoviceMediator::NextStep(std::int32_t groupId, std::int32_t stepId, std::int32_t id,
                              std::int32_t jumpOver) {
    NoviceProxy* model = Model();
    if (!model) return;
    // A skip stores kSkippedStep in place of the finished step, and the lookups below use that
    // number too. Without a skip, finishing step 2 saves 2 and looks for step 3.
    const std::int32_t saved = jumpOver == 1 ? NoviceProxy::kSkippedStep : stepId;
    model->SendNowStep(groupId, saved, id, jumpOver);
    const NewbiePo* finished = model->CurStepPo(groupId, saved);
    const NewbiePo* next = model->CurStepPo(groupId, saved + 1);
    if (next) {
        model->NextNovicePo(*next);
        // Finishing a step of trigger 342 raises 343 although its own group still has a next step;
        // m_trigger then changes to 343.
        if (finished && finished->triggering == kBattleReadyTrigger) Raise(kBattleRulesTrigger);
        return;
    }
    // No next row means that the group is over. From here on the interruptions are undone: tasks
    // and auto attack resume and the hidden message box returns.
    model->RemoveStepsGroup(groupId);
    NotifyFacade(N::RESUME_TASK_AUTOEXEC);
    NotifyFacade(N::ROLE_CONTROL_RESUME_AUTO_ATTACK);
    if (host::GameObject* box = hiddenMessageBox_.Get()) box->SetActive(true);
    hiddenMessageBox_ = nullptr;
    // With nothing pending, the HUD, scene and story handlers stop retrying.
    m_trigger = -1;
}

void NoviceMediator::ChangeIsDoingState(bool isDoing) {
    // The flag lives in the proxy, so code that knows only the model can see that a step is
    // running.
    if (NoviceProxy* model = Model()) model->m_isDoingNovice = isDoing;
}

void NoviceMediator::Reset() {
    m_uiReady = false;
    m_isAni = false;
    m_nowNovicePo.reset();
    m_trigger = -1;
    // Cancels a wait still in progress, which would otherwise start its old trigger after the
    // reset.
    StopCor();
}
