/*
 * Turns notifications into quest steps and, when a scene has loaded, into the opening and closing
 * of HUD panels. The interest table routes notifications to handlers, which search the accepted
 * quests through the helpers below and then advance or start one in the quest model. A loaded
 * scene starts a coroutine that first closes panels, then shows those of the new scene, may wait
 * to show tips, and ends by resuming the main line. Scene ids to compare with come from system
 * parameter rows, and neighbouring subsystems are reached through MainCenterSeams.
 */
#include "hud/MainCenterMediator.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "camera/CameraController.h"
#include "camera/RotateCamera.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/ActivityType.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/DungeonPo.h"
#include "core/records/GameConstants.h"
#include "core/records/GameSystemPo.h"
#include "core/records/NewLinesPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/NewTaskPo.h"
#include "core/records/SystemParamPo.h"
#include "core/records/TeamPo.h"
#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/quests/executors/NewTaskFinishCondi.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/seams/TeamSeamFills.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "hud/HudParams.h"
#include "hud/MainCenterSeams.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "world/SceneSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/characters/NPC.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

constexpr const char* kMainUiComplete = MsgType::MAIN_UI_COMPLETE;
constexpr const char* kDangerTip = "进入危险场景，可能遭到其他玩家攻击！";
constexpr const char* kTeamProposal = "禁地战火纷飞，凶险异常，建议组队奔赴前线！";
constexpr const char* kTeamProposalOk = "前往组队";
constexpr const char* kTeamProposalCancel = "取消";
// Opens a color tag that onInterruptTaskAutoExecution closes after the task id, so the two strings
// have to change together.
constexpr const char* kInterruptLog = "!! <color=#A0522D>自动任务打断！！";

// Task types and finish conditions the mediator looks for.
constexpr std::int32_t kWuZhengRing = 7;
constexpr std::int32_t kAFlash = 17;
constexpr std::int32_t kLevelRush = 18;
// From here down to kGainBagItem the values are compared with a row's taskCondition; the ones
// above are compared with its taskType.
constexpr std::int32_t kSubmitItem = 703;
constexpr std::int32_t kUseFourJumpfly = 729;
constexpr std::int32_t kEsort = 745;
constexpr std::int32_t kUseBagItem = 793;
constexpr std::int32_t kGainBagItem = 794;
// The map scene of the novice village.
constexpr std::int32_t kNoviceMapScene = 91007;

// The kinds of the camp info panel.
constexpr std::int32_t kCampPVP = 0;
constexpr std::int32_t kOutDoorPVP = 1;
// Not a kind of the camp info panel: this is the body sent with OPEN_TEAMPLATPANEL.
constexpr std::int32_t kTeamPlatMain = 0;

// Seconds of real time since start-up, or 0 without an engine. The value is used for differences
// and for the log, not as a time of day.
double Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->RealtimeSinceStartup() : 0;
}

// A missing row and an empty text give the same result, so callers can't tell them apart.
std::optional<std::string> ParamText(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row || row->param.empty()) return std::nullopt;
    return row->param;
}

// Empty for a missing row, an empty text or a text that is no number. An empty optional equals no
// id, so callers may write ParamInt(168) == scene.id without a check. The reverse test needs one,
// because an empty optional also counts as different from each id.
std::optional<std::int32_t> ParamInt(std::int32_t id) {
    const std::optional<std::string> text = ParamText(id);
    return text ? HudParams::Int(*text) : std::nullopt;
}

const NewTaskPo* TaskRow(std::int32_t taskId) {
    return StaticDataManager::Instance().GetStaticData<NewTaskPo>(taskId);
}

// One accepted quest as its executor stands: whether the executor is active and its step index.
// The quest's row is the static task row of the id.
struct AcceptedTask {
    // A snapshot: the fields keep the state at the time of AcceptedTasks() and don't follow the
    // executor afterwards.
    std::int32_t taskId = 0;
    bool active = false;
    std::int32_t actionProcess = 0;
};

// The accepted quests in the quest model's list order; none without a quest model.
std::vector<AcceptedTask> AcceptedTasks() {
    std::vector<AcceptedTask> accepted;
    const NewTaskProxy* tasks = NewTaskProxy::Current();
    if (!tasks) return accepted;
    for (const IQuestTask* task : tasks->GetInteractiveTasks(TaskMode::All, false)) {
        // A quest may be accepted without having an executor yet; it is still listed, with step 0.
        const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(task->GetID());
        accepted.push_back({task->GetID(), NewTaskFinishCondi::IsNewTaskCondiActive(task->GetID()),
                            executor ? executor->GetActionProcess() : 0});
    }
    return accepted;
}

// Advances the quest to its next step and runs it.
void Advance(std::int32_t taskId) {
    if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->Move2NextTriggerAndExecute(taskId);
}

// Starts the accepted quest, with or without automatic execution.
void Start(std::int32_t taskId, bool autoExec) {
    NewTaskProxy* tasks = NewTaskProxy::Current();
    // Does nothing when there is no quest model or when the quest is not found in it, so callers
    // may pass an id they have not checked.
    if (IQuestTask* task = tasks ? tasks->GetITriggerTask(taskId) : nullptr)
        tasks->StartTriggerTaskItemImpl(*task, autoExec);
}

// The quest of the executor flagged for automatic execution.
std::optional<std::int32_t> AutoExecTask() {
    const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::GetCanAutoExecCondi();
    if (!executor) return std::nullopt;
    return executor->GetTaskID();
}

// The first accepted quest whose row passes the test, in the quest model's order.
template <class Test>
std::optional<std::int32_t> FirstTask(Test test) {
    for (const AcceptedTask& task : AcceptedTasks()) {
        const NewTaskPo* row = TaskRow(task.taskId);
        // A quest without a static row is passed over, so the test can rely on a valid row. It
        // also gets the snapshot, for tests that depend on the step or the active state.
        if (row && test(*row, task)) return task.taskId;
    }
    return std::nullopt;
}

std::optional<std::int32_t> FirstOfType(std::int32_t taskType) {
    return FirstTask([taskType](const NewTaskPo& row, const auto&) { return row.taskType == taskType; });
}

void Send(const char* name) { NotifyFacade(name); }

// The first bag stack of the item.
const ItemVO* ParcelItem(std::int32_t itemId) {
    // The returned raw pointer holds no share in the stack. Read it at once and don't keep it past
    // a call that can change the bag or across a coroutine's wait.
    const auto* items = host::Registered<ItemProxy>();
    if (!items) return nullptr;
    return items->GetParcelItemVOByID(itemId).get();
}

RoleInfoProxy* RoleInfo() { return host::Registered<RoleInfoProxy>(); }

}  // namespace

MainCenterMediator::MainCenterMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        // Every model is looked up in the order its field keeps it; those of subsystems above the
        // HUD are reached through the seams that stand for them.
        for (const char* name : {"TeamProxy", "NewTaskProxy", "RoleInfoProxy", "ItemProxy",
                                 "QOVActivityBattleProxy", "GangProxy", "DragonProxy", "TovanProxy"}) {
            host::Proxy* proxy = facade->RetrieveProxy(name);
            if (std::string_view(name) == RoleInfoProxy::NAME)
                m_RoleInfoProxy = dynamic_cast<RoleInfoProxy*>(proxy);
        }
    }
    MessagerMgr::getInstance().addMessageLister(this, kMainUiComplete,
                                                MsgHandler::Of<&MainCenterMediator::OnMainUiComplete>(this));
}

// The facade keeps its mediators for the process; this only runs when a test rebuilds the facade,
// and then the bus must not keep calling a destroyed receiver.
MainCenterMediator::~MainCenterMediator() {
    MessagerMgr::getInstance().delMessageLister(this, kMainUiComplete,
                                                MsgHandler::Of<&MainCenterMediator::OnMainUiComplete>(this));
}

// Two of these notifications are also sent by this class: START_RUN2NPC_AND_DOING_ACITVITY by
// onFindRoadFinished and REMOVE_ONE_COMOUFLAGEMAINLINETASK by SetComouflagState. Removing either
// row would cut a path that starts and ends here. A body sent under one of these names has to be
// of the type its handler takes.
host::InterestTable<MainCenterMediator> MainCenterMediator::Interests() {
    using M = MainCenterMediator;
    // clang-format off
    return {
        {N::CHARACTER_FINDROAD_FINISHED, &M::onFindRoadFinished},
        {N::ON_COLLECTING_COMPLETE, &M::onCollectingComplete},
        {N::ON_START_ENTER_DUNGEON, &M::onStartEnterDungeon},
        {N::START_RUN2NPC_AND_DOING_ACITVITY, &M::onRun2NpcAndDoingActivity},
        {N::ON_CLICK_SHARECIRCLE, &M::onClickShareCircle},
        {N::INTERRUPT_TASK_AUTO_EXECUTION, &M::onInterruptTaskAutoExecution},
        {N::SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW, &M::ignore},
        {N::ROLE_BATTLEFINISH, &M::onRoleBattleFinish},
        {N::CLOSE_CHAPTER_PANEL_FROMTASKEND, &M::onCloseChapterPanel},
        {N::UI_MAIN_DUNGEON_PANLE_WIN_ACCOUNT_DEALY, &M::onDungeonWinAccount},
        {N::ON_SCENE_LOADED, &M::onSceneLoaded},
        {N::UPDATE_PARCEL_ITEM, &M::onUpdateParcelItem},
        {N::STORY_PLAY_FINISHED, &M::onStoryPlayFinished},
        {N::ADD_ONE_NEWTASK, &M::onAddOneNewTask},
        {N::REMOVE_ONE_COMOUFLAGEMAINLINETASK, &M::onRemoveComouflage},
        {N::OnUseJumpfly4, &M::onUseJumpfly4},
        {N::RESET_PROXYDATA_BY_RECONNECT, &M::onResetByReconnect},
        {N::UpdateSceneNpcVisState, &M::onUpdateSceneNpcVisState},
        {N::TASK_COMPLETE, &M::onTaskComplete},
        {N::USE_ITEM_SUCCESS, &M::onUseItemSuccess},
    };
    // clang-format on
}

void MainCenterMediator::OnMainUiComplete(const std::any&, const MsgArgs*) {}

// Takes ownership of the routine and hands it to one host. With neither a kit nor an engine the
// task is dropped and its steps don't run.
void MainCenterMediator::StartOnKit(host::Task task) {
    // The shared host keeps the routine going whatever screen is open; before the kit's first
    // frame the engine hosts it the same way.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) {
        kit->StartCoroutine(std::move(task));
    } else if (host::Engine* engine = host::Engine::Current()) {
        engine->StartCoroutine(std::move(task));
    }
}

// Path ends

void MainCenterMediator::onFindRoadFinished(const std::shared_ptr<AutoFindVo>& vo) {
    // The task id selects the branch: 1 and above is a quest, 0 a walk to an NPC or point without
    // a quest, -1 a walk that ends in a dialog, and -2 a walk to the retrial exam. Other negative
    // ids match no branch and reach just the auto-attack step at the end.
    if (!vo) return;
    const AutoFindVo& road = *vo;
    const MainCenterSeams& neighbours = MainCenterSeams::Instance();
    const double now = Now();
    DebugUtil::log("OnFindRoadFinish!" + std::to_string(now) + " taskid" + std::to_string(road.taskId));
    if (road.taskId >= 1) {
        // The guard is against the same end told twice; a task's first end always counts, also in
        // the first seconds after start-up.
        const auto found = m_TaskAutoRoadCache.find(road.taskId);
        if (found == m_TaskAutoRoadCache.end() || now - found->second > kRoadRepeatSeconds)
            Advance(road.taskId);
        // The time is stored even when the end was dropped. A run of ends, each within
        // kRoadRepeatSeconds of the one before, therefore advances the quest once, however long
        // the run lasts.
        m_TaskAutoRoadCache[road.taskId] = now;
    } else if (road.taskId == -2) {
        const QOVActivityProxy* activities = QOVActivityProxy::Current();
        const bool open = activities && activities->activityInOpenTime(ActivityType::EXAM_RETRIAL);
        // Without an activity model the exam counts as closed. This return and the next one leave
        // the method early, so isAutoAttack has no effect on them.
        if (!open) {
            const GameSystemPo* row =
                StaticDataManager::Instance().GetStaticData<GameSystemPo>(ActivityType::EXAM_RETRIAL);
            PopTips::ShowPopTips("活动" + (row ? row->name : std::string()) + "还未开启，请开启后再来吧");
            return;
        }
        // The NPC check applies only if the exam model exists; without it the exam panel is opened
        // for whichever NPC was reached.
        if (const ImperialExaminationProxy* exam = ImperialExaminationProxy::Current();
            exam && !exam->checkRetrialIsCurrentNPC(road.monsterId))
            return;
        SendNotification(N::IMPERAIL_EXAMINATION_OPEN, std::int32_t{1});
    } else if (road.taskId == 0) {
        NewTaskProxy* tasks = NewTaskProxy::Current();
        // A quest that ends at this NPC takes precedence over what the NPC does by itself. It is
        // started without automatic execution, and the function kinds below are then not looked
        // at.
        IQuestTask* endTask =
            road.monsterId >= 1 && tasks ? tasks->GetITriggerTaskByEndNpcID(road.monsterId) : nullptr;
        if (endTask) {
            tasks->StartTriggerTaskItemImpl(*endTask, false);
        } else if (road.monsterId >= 1) {
            const NewMonsterPo* npc =
                StaticDataManager::Instance().GetStaticData<NewMonsterPo>(road.monsterId);
            // The function column is text. A missing row or an unreadable number becomes 0, which
            // opens nothing. For example, 10 opens the NPC dialog, 22 the jump-fly panel, and 12
            // falls through to the last branch and goes to onRun2NpcAndDoingActivity.
            const std::int32_t kind = npc ? HudParams::Int(npc->function).value_or(0) : 0;
            if (kind == 10 || kind == 11 || kind == 13 || kind == 43) {
                SendNotification(N::OPEN_NPCDIALOGPANEL_BY_NPC,
                                 OpenNpcDialogVO(road.monsterId, road.targetUid));
            } else if (kind == 22) {
                SendNotification(N::OPEN_LEARNJUMPFLYPANEL);
            } else if (kind >= 1) {
                SendNotification(N::START_RUN2NPC_AND_DOING_ACITVITY, OpenNpcDialogVO(road.monsterId, 0));
            }
        }
        // Runs for a walk with task id 0 whether or not an NPC or an ending quest was found above.
        if (neighbours.hasGuildPlantField()) neighbours.plantFieldFindPointFinish(road.objParam);
    } else if (road.taskId == -1) {
        SendNotification(N::OPEN_NPCDIALOGPANEL_BY_NPC, road.objParam);
    }
    // Comes last, so that the quest step or panel of this walk has been requested before battle
    // control is switched.
    if (road.isAutoAttack) SendNotification(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, true);
}

// Quest events

void MainCenterMediator::onCollectingComplete(const std::vector<std::int32_t>& ids) {
    // The list holds a task id followed by the collected NPC's id. {301, 5012} advances quest 301.
    // {0, 5012} names no quest, so the quest is looked up by NPC 5012, set to step 1 and started
    // with automatic execution.
    if (ids.size() < 2) return;
    if (ids[0] >= 1) {
        Advance(ids[0]);
    } else if (ids[0] == 0) {
        NewTaskProxy* tasks = NewTaskProxy::Current();
        if (IQuestTask* task = tasks ? tasks->GetITriggerTaskByCollectNpcID(ids[1]) : nullptr) {
            // The step is set before the start, so that the quest starts from step 1. Without an
            // executor the quest is started as it stands.
            if (const std::shared_ptr<NewTaskFinishCondi> executor = NewTaskFinishCondi::Find(task->GetID()))
                executor->SetActionProcess(1);
            tasks->StartTriggerTaskItemImpl(*task, true);
        }
    }
}

void MainCenterMediator::onStartEnterDungeon(const DungeonInfoVO& info) {
    if (info.taskId > 0) Advance(info.taskId);
}

void MainCenterMediator::onRun2NpcAndDoingActivity(const OpenNpcDialogVO& dialog) {
    // The NPC's row decides: type 0 walks the hero to the NPC's own scene with the dialog as
    // payload, type 1 passes the whole row on to a dungeon entrance. Other types and unknown NPCs
    // are ignored.
    const NewMonsterPo* npc = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(dialog.NpcId);
    if (!npc) return;
    if (npc->npcType == 0) {
        SceneController::autoFindRoad(2, npc->sceneId, dialog.NpcId, glm::vec3(0), 0, dialog.StateTaskID(),
                                      std::any(dialog), "", false, 0, 0);
    } else if (npc->npcType == 1) {
        SendNotification(N::SEND_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP, *npc);
    }
}

void MainCenterMediator::onClickShareCircle() {
    if (const std::optional<std::int32_t> task = FirstOfType(kAFlash)) Advance(*task);
}

void MainCenterMediator::onInterruptTaskAutoExecution(const host::Notification& n) {
    NewTaskProxy* tasks = NewTaskProxy::Current();
    // The flagged quest has to be read and put on the stack before ResetActiveCondiAutoExec runs,
    // because it is found through the state that call resets. The reset and the list update below
    // also happen when no quest was flagged.
    if (const std::optional<std::int32_t> task = AutoExecTask()) {
        if (tasks) tasks->StackNewTaskAutoExecInterruptByStory.push(*task);
        // The body is an optional text about what interrupted the quest; it is null when the
        // sender gave none, and the log line then ends after the task id.
        const std::string* source = n.BodyAs<std::string>();
        DebugUtil::log(std::string(kInterruptLog) + std::to_string(*task) + "</color>" +
                       (source ? *source : ""));
    }
    if (tasks) tasks->ResetActiveCondiAutoExec();
    SendNotification(N::UPDATA_NEWUNSUMBITEDTASKLISTS);
}

void MainCenterMediator::onRoleBattleFinish() {
    DebugUtil::log("ROLE_BATTLEFINISH");
    const std::optional<std::int32_t> task = AutoExecTask();
    if (!task) return;
    // The executor may be flagged for a quest that is no longer in the accepted list. It is
    // restarted only if it is still there; otherwise the battle's end changes nothing.
    for (const AcceptedTask& accepted : AcceptedTasks()) {
        if (accepted.taskId != *task) continue;
        Start(*task, true);
        return;
    }
}

void MainCenterMediator::onCloseChapterPanel(std::int32_t taskId) {
    if (taskId > 0) Advance(taskId);
}

void MainCenterMediator::onDungeonWinAccount() {
    if (const std::optional<std::int32_t> task = FirstOfType(kWuZhengRing)) Start(*task, true);
}

void MainCenterMediator::onStoryPlayFinished() { SendNotification(N::RESUME_TASK_AUTOEXEC); }

void MainCenterMediator::onRemoveComouflage() {
    // Also reached from SetComouflagState when a main-line quest asks for no camouflage in this
    // scene. Without a scene or a hero there is no model to restore.
    const SceneController* scene = SceneController::instance();
    if (Hero* hero = scene ? scene->hero() : nullptr) hero->RecoverModel();
}

void MainCenterMediator::onUseJumpfly4() {
    // Advances one quest per use, even if several wait for the same condition; the first in the
    // quest model's order is taken.
    const std::optional<std::int32_t> task =
        FirstTask([](const NewTaskPo& row, const auto&) { return row.taskCondition == kUseFourJumpfly; });
    if (task) Advance(*task);
}

void MainCenterMediator::onResetByReconnect() {
    if (TeamProxy* team = TeamProxy::Current()) team->Reset();
    // The voice times are static and outlive a scene, so they have to be cleared explicitly on a
    // reconnect.
    SceneController::S_NpcVoiceTimeCache.clear();
}

void MainCenterMediator::onUseItemSuccess(std::int32_t itemId) {
    // Both the condition and the item must match: a quest with para1 2001 reacts to item 2001 and
    // to no other. The finish is reported to the server here, unlike the other conditions, which
    // advance the quest in the local model.
    const std::optional<std::int32_t> task = FirstTask([itemId](const NewTaskPo& row, const auto&) {
        return row.taskCondition == kUseBagItem && row.para1 == itemId;
    });
    if (task) NewTaskFinishCondi::NotifyServerTaskFinish(*task);
}

void MainCenterMediator::onUpdateParcelItem() {
    if (!SceneController::curScenePo) return;
    // Both loops walk this one snapshot. Advance can change the quest model's list, so walking
    // that list directly could skip entries or leave an invalid position.
    const std::vector<AcceptedTask> tasks = AcceptedTasks();
    for (const AcceptedTask& task : tasks) {
        const NewTaskPo* row = TaskRow(task.taskId);
        if (!row || row->taskCondition != kSubmitItem) continue;
        const ItemVO* stack = ParcelItem(row->para1);
        // A hand-in quest moves on only from step 0 of an active executor and outside copy scenes.
        // With a needed count of 5, a stack of 4 does nothing and one of 5 passes. ParcelItem
        // gives one stack, so amounts spread over several stacks are not added up.
        if (stack && stack->num >= row->taskCondtionNum && task.active && task.actionProcess == 0 &&
            SceneController::curScenePo->type != SceneController::SCENE_TYPE_COPY) {
            Advance(task.taskId);
            // At most one hand-in quest is advanced per bag update; the next one has to wait for
            // another update.
            break;
        }
    }
    for (const AcceptedTask& task : tasks) {
        const NewTaskPo* row = TaskRow(task.taskId);
        if (!row || row->taskCondition != kGainBagItem) continue;
        const ItemVO* stack = ParcelItem(row->para1);
        // Unlike the loop above, this one depends on neither the scene type, the step nor the
        // active state, and it advances each quest whose count is reached.
        if (stack && stack->num >= row->taskCondtionNum) Advance(task.taskId);
    }
}

void MainCenterMediator::onAddOneNewTask(std::int32_t taskId) {
    const NewTaskPo* found = TaskRow(taskId);
    if (!found) return;
    // Works on a copy, since the notifications below run other handlers while the row is still
    // needed.
    const NewTaskPo row = *found;
    if (row.taskType == kLevelRush) {
        SendNotification(N::OPEN_LEVELRUSHPANEL, row);
    } else if (row.taskType == kMainLine) {
        // Sent for main-line quests whatever followNpcId holds, so the receiver is told about a
        // new quest even when the id names no follower.
        MessagerMgr::getInstance().sendMessage(std::any(this), MsgType::NPC_FOLLOW_PLAYER,
                                               std::vector<std::any>{row.followNpcId});
        SetComouflagState(row);
    }
    SceneController* scene = SceneController::instance();
    if (!row.npcHideList.empty() && scene) {
        // The NPCs are hidden once, when the quest arrives. onUpdateSceneNpcVisState doesn't read
        // this list.
        for (const std::int32_t npc : HudParams::Ints(row.npcHideList)) scene->setNpcVisiable(npc, false);
    }
    // The bubbles play in their own routine, because they wait between lines and this handler must
    // return at once.
    if (row.popLineEvt != 0 && SceneController::instance()) StartOnKit(PlayPubbleEffect(row.popLineEvt));
}

void MainCenterMediator::onUpdateSceneNpcVisState() {
    const MainCenterSeams& neighbours = MainCenterSeams::Instance();
    // While the photo panel is active the visibility of the NPCs is left as it is, neither shown
    // nor hidden.
    if (TakePhotoPanel::IsActive) return;
    SceneController* scene = SceneController::instance();
    if (!scene) return;
    // One answer for the whole pass: during a cutscene or with the dressing panel open, the NPCs
    // that quests would show are hidden instead. Another update has to follow when that state
    // ends, or they stay hidden.
    const bool show = !SharedFactsSeams::PlayingCG() && !neighbours.DressOpen();
    for (const AcceptedTask& task : AcceptedTasks()) {
        const NewTaskPo* row = TaskRow(task.taskId);
        if (!row) continue;
        for (const std::int32_t npc : HudParams::Ints(row->showNpcList)) scene->setNpcVisiable(npc, show);
        // This runs after the quest's own show list, so an NPC named in both ends up hidden. It
        // applies from step 1 of an active escort quest; at step 0 the NPC stays visible.
        if (!row->para3.empty() && task.active && row->taskCondition == kEsort && task.actionProcess >= 1) {
            for (const std::int32_t npc : HudParams::Ints(row->para3)) scene->setNpcVisiable(npc, false);
        }
    }
}

void MainCenterMediator::onTaskComplete(std::int32_t taskId) {
    const NewTaskPo* found = TaskRow(taskId);
    if (!found || found->activeTasks.empty()) return;
    const NewTaskPo done = *found;
    // Goes on only when a single follow-up is named: "1203" does, "1203|1204" stops here. The
    // search starts at the second character, so a bar in first place doesn't count as a separator.
    if (done.activeTasks.find('|', 1) != std::string::npos) return;
    const std::optional<std::int32_t> nextId = HudParams::Int(done.activeTasks);
    const NewTaskPo* next = nextId ? TaskRow(*nextId) : nullptr;
    // NPCs that the follow-up quest also shows must stay, or they would vanish between the two
    // quests. With lists "11|12" and "12|13", NPC 11 is hidden and 12 is kept. Without a row for
    // the follow-up nothing is kept and the whole list is hidden.
    const std::vector<std::int32_t> kept =
        next ? HudParams::Ints(next->showNpcList) : std::vector<std::int32_t>{};
    SceneController* scene = SceneController::instance();
    std::vector<std::int32_t> hidden;
    for (const std::int32_t npc : HudParams::Ints(done.showNpcList)) {
        if (std::find(kept.begin(), kept.end(), npc) != kept.end()) continue;
        if (scene) scene->setNpcVisiable(npc, false);
        // An id listed twice is queued once in m_NeedDisableNpcs during this call. It is queued
        // even without a scene, when there was nothing to hide.
        if (std::find(hidden.begin(), hidden.end(), npc) != hidden.end()) continue;
        hidden.push_back(npc);
        if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->m_NeedDisableNpcs.push(npc);
    }
    // The novice map's camera starts at the scene's own angles once its opening quest is done.
    const std::optional<ScenePo>& current = SceneController::curScenePo;
    // An empty optional never equals the task id, so a missing parameter row leaves the camera
    // alone.
    if (current && current->mapScence == kNoviceMapScene && ParamInt(475) == taskId)
        if (CameraController* camera = CameraController::instance())
            if (RotateCamera* orbit = camera->rotateCamera.Get()) try {
                    // init can reject the angles text with invalid_argument. The error is logged
                    // and goes no further, so bad scene data costs the camera its angles but
                    // doesn't break the quest's completion.
                    orbit->init(current->cameraInitView);
                } catch (const std::invalid_argument& error) {
                    DebugUtil::log(std::string("camera: ") + error.what(), DebugUtil::ERROR);
                }
}

// Camouflage and speech bubbles

void MainCenterMediator::SetComouflagState(const NewTaskPo& task) {
    // Camouflage needs a quest that names a model and the scene that parameter 366 names. In other
    // cases the removal is broadcast, and onRemoveComouflage gives the hero the normal model back.
    // That keeps a disguise from outliving its quest or scene.
    if (!SceneController::curScenePo) return;
    const std::optional<std::int32_t> model = HudParams::Int(task.changeResource);
    if (ParamInt(366) == SceneController::curScenePo->id && !task.changeResource.empty()) {
        // The hero may not exist yet at this point, so the change is left to a routine that waits
        // for it. A text that is no number is passed on as model 0.
        StartOnKit(DelayUpdateComouflagState(model.value_or(0)));
        return;
    }
    NotifyFacade(N::REMOVE_ONE_COMOUFLAGEMAINLINETASK);
}

host::Task MainCenterMediator::DelayUpdateComouflagState(std::int32_t model) {
    // Polls ten times a second until a hero exists and has no time limit. The scene is fetched
    // anew on each pass, so a scene replaced during the wait is picked up.
    while (true) {
        const SceneController* scene = SceneController::instance();
        if (Hero* hero = scene ? scene->hero() : nullptr) {
            hero->SetCamouflageModel(model, 0, 0, 0);
            co_return;
        }
        co_await host::WaitForSeconds{0.1};
    }
}

host::Task MainCenterMediator::PlayPubbleEffect(std::int32_t popLineEvt) {
    co_await host::WaitForSeconds{0.5};
    // The matching rows are copied in table order before the first line is shown, because the loop
    // below waits between lines.
    std::vector<NewLinesPo> lines;
    for (const NewLinesPo& row : StaticDataManager::Instance().GetStaticData<NewLinesPo>())
        if (row.eventId == popLineEvt) lines.push_back(row);
    if (lines.empty()) {
        DebugUtil::log("new lines evt null " + std::to_string(popLineEvt), DebugUtil::ERROR);
        co_return;
    }
    // The lines play one after another, each for its own duration. With durations of 3 and 2
    // seconds the first appears after 0.5 seconds, the second after 3.5, and the routine ends
    // after 5.5.
    for (const NewLinesPo& line : lines) {
        const SceneController* scene = SceneController::instance();
        Character* speaker = nullptr;
        // The text "none" makes the hero the speaker; a number is looked up as a character of the
        // scene. The scene and speaker are fetched for each line, since a pointer kept over the
        // wait could point to a removed character.
        if (scene && line.npcIcon == "none") {
            speaker = scene->hero();
        } else if (scene) {
            if (const std::optional<std::int32_t> npc = HudParams::Int(line.npcIcon))
                speaker = scene->GetChracter(*npc);
        }
        CharacterInfoBar* bar = speaker ? speaker->infoBar() : nullptr;
        // A line without a speaker is skipped with no wait, so the next one follows directly. A
        // speaker without an info bar still uses up the line's duration, which keeps the rest of
        // the conversation in time.
        if (!speaker) continue;
        if (bar) bar->showChatMsg(line.lines, static_cast<float>(line.duringSec), 0, line.voice);
        co_await host::WaitForSeconds{static_cast<double>(line.duringSec)};
    }
}

// The arrival

void MainCenterMediator::onSceneLoaded(const host::Notification& n) {
    // The hero's direction is set right away, before the arrival routine is handed to its host.
    SceneController::SetHeroDirOnEnterNewScene();
    const ScenePo* scene = n.BodyAs<ScenePo>();
    // The routine gets its own copy of the row, because it waits and the notification's body may
    // be gone by then. A missing or different body gives a default ScenePo.
    StartOnKit(OnSceneLoadedHandler(scene ? *scene : ScenePo{}));
}

host::Task MainCenterMediator::OnSceneLoadedHandler(ScenePo scene) {
    // arrivalsFinished goes up at the end of this routine, so the two counts differ while an
    // arrival is still waiting for its tips.
    ++arrivalsStarted;
    lastArrivalScene = scene.id;
    const MainCenterSeams& neighbours = MainCenterSeams::Instance();
    // Panels left over from the scene before are closed first. The steps further down reopen what
    // the new scene needs, so these calls must stay ahead of them.
    for (const char* name :
         {N::CLOSE_TEAMTARGET_SELECTPANEL, N::CLOSE_NPCDIALOGPANEL, N::PARKOUR_OPEN_OR_CLOSE,
          N::DRAGON_HIDE_BATTLE_INFO_UI, N::DRAGON_CLOSE_RESULT_UI, N::GANG_WARS_FINAL_CLOSE_MINI_MAP_UI,
          N::GANG_WARS_FINAL_CLOSE_RESULT_UI, N::GANG_SEVEN_DAYS_BATTLE_CLOSE_UI, N::GANG_WARS_CLOSE_UI,
          N::GANG_WARS_BATTLE_RESULT_CLOSE_UI})
        Send(name);
    NotifyFacade(N::CHANGE_NEWTASKPANEL_SHOW_HIDE, true);
    Send(N::OPEN_TOVANDAORESULT_PANEL);
    NotifyFacade(N::MAIN_HINT_ALERT_MSG_BY_SCENE, scene.id);
    // Both bars start hidden and are turned on again near the end for the scene types that use
    // them. Moved below those steps, these calls would hide the bars of the current scene.
    NotifyFacade(N::SET_CAMPPVPBAR_VIS, false);
    NotifyFacade(N::SETFIHGTBOSSINFOVIS, false);
    if (const std::optional<std::int32_t> mainLine = FirstOfType(kMainLine)) {
        // The disguise depends on the scene as well as on the quest, so it has to be settled again
        // on each arrival. A copy is passed because the removal notification runs other handlers.
        if (const NewTaskPo* row = TaskRow(*mainLine)) SetComouflagState(NewTaskPo(*row));
    }
    Send(N::CLOSE_TAKE_PHTOTPANEL);
    // Called on each arrival, with false outside the scene that parameter 168 names, so that
    // leaving the plant field is reported too.
    neighbours.arrangeGuildPlantField(ParamInt(168) == scene.id);

    // Continued matching after an arena or battlefield round.
    if (const auto matching = neighbours.takeContinuedMatching()) {
        std::string text;
        if (matching->goOnSSD)
            text = TextFormat::FormatPositional(LocalizationText::GetText("Activity_jxxycpp"),
                                                {LocalizationText::GetText("Activity_ssd")});
        if (matching->goOnHSZD)
            text = TextFormat::FormatPositional(LocalizationText::GetText("Activity_jxxycpp"),
                                                {LocalizationText::GetText("Activity_hszd")});
        if (!text.empty()) {
            // The answer comes after this block has ended, so the callback carries its own copy of
            // the flags. It also fetches the seams again when it runs.
            const MainCenterSeams::ContinuedMatching flags = *matching;
            MessageBox::Show(
                LocalizationText::GetText("Activity_ts"), text,
                [flags] {
                    const MainCenterSeams& models = MainCenterSeams::Instance();
                    if (flags.goOnSSD) models.requestArenaBeginMatch();
                    if (flags.goOnHSZD) models.requestMingGuangBeginMatch();
                },
                MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0,
                LocalizationText::GetText("Activity_jxpp"), LocalizationText::GetText("Tovan_qx"),
                CanvasLayerOption::System, false);
        }
    }

    if (RoleInfoProxy* role = RoleInfo(); role && role->roleBaseInfo().guildId >= 1)
        neighbours.queryGuild(role->roleBaseInfo().guildId, true);
    Send(N::UPDATE_TOVAN_GOON_DEAD_INFO);
    Send(N::UI_QOVACTIVITY_PANEL_BATTLE_GOON_MATCHING_TIME);
    NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, false);
    neighbours.clearCampKillCount();

    // The panels of the scene the controller holds now.
    if (const std::optional<ScenePo> current = SceneController::curScenePo) {
        const std::int32_t id = current->id;
        if (current->type == 1 || current->type == 3) Send(N::CHALLENGEFAILUREVIEW_CLOSE);
        if (DragonProxy* dragon = DragonProxy::Current(); dragon && current->subType == 2)
            dragon->RequestDragonBossHpInfo();
        // The check for a value matters here: an empty optional would count as different from the
        // id and hide the panel whenever the parameter is missing.
        if (const std::optional<std::int32_t> defend = ParamInt(319); defend && *defend != id)
            Send(N::HIDE_DEFEND_FB_NEW_INFO);
        if (const std::optional<std::string> dragon = ParamText(294);
            dragon && HudParams::ListHolds(*dragon, id)) {
            if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonGetTeamProgress();
            Send(N::DRAGON_SHOW_BATTLE_INFO_UI);
            Send(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY);
        }
        const std::string gangWars = ParamText(205).value_or("");
        if (HudParams::FieldIs(gangWars, 7, id)) Send(N::GANG_WARS_BATTLE_INFO_CLOSE_UI);
        // Sent with true or false on each arrival, so the same call shows the info in its scene
        // and hides it elsewhere.
        NotifyFacade(N::GANG_WARS_SHOW_OR_HIDE_INFO, HudParams::FieldIs(gangWars, 8, id));
        if (HudParams::FieldIs(ParamText(209).value_or(""), 3, id)) {
            NotifyFacade(N::GANG_WARS_FINAL_OPEN_BATTLE_INFO, id);
        } else {
            Send(N::GANG_WARS_FINAL_CLOSE_BATTLE_INFO);
        }
        // Parameters 177 and 93 name two scenes that share one battle panel. If 93 holds 500 and
        // 177 holds 600, arriving in 600 sends 500 as the body, and arriving in 500 sends 500 too.
        // Scene 600 also starts a novice step. If 93 can't be read, scene 600 sends 0.
        const std::optional<std::int32_t> arena = ParamInt(93);
        if (ParamInt(177) == id) {
            NotifyFacade(N::START_DO_NOVICE, std::int32_t{342});
            Send(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
            NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_INFO, arena.value_or(0));
        } else if (arena == id) {
            Send(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
            NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_INFO, id);
        }
        if (ParamInt(103) == id) {
            Send(N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
            NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO, id);
        }
        for (const std::int32_t dungeon : HudParams::Ints(ParamText(242).value_or(""))) {
            const DungeonPo* row = StaticDataManager::Instance().GetStaticData<DungeonPo>(dungeon);
            if (row && row->sceneId == id) {
                Send(N::GANG_SEVEN_DAYS_BATTLE_OPEN_UI);
                // Several listed dungeons may use the same scene; stopping at the first keeps the
                // panel from being opened more than once.
                break;
            }
        }
    }

    // Where teams are not allowed a member stops following the captain.
    if (scene.teamEnable == 0) {
        // The captain and players without a team send nothing. The request is a byte 0 followed by
        // the team's id, and this order of writes is the layout of the message.
        if (const TeamSVO* team = TeamSeamQueries::MyTeam(); team && !TeamSeamQueries::IsCaptain()) {
            ByteArray request(ProtocolIn::CMD_ORGANIZE_FOLLOW);
            request.WriteByte(0).WriteInt(team->ID);
            NetMgr::Instance().SendRequest(request);
        }
    }

    if (scene.type == SceneController::SCENE_TYPE_WAR) {
        // Scenes that are not of the war type have no wait left and go straight on to the closing
        // steps. In a war scene the rest of the routine, CloseSteps included, is held back by this
        // delay.
        co_await host::WaitForSeconds{kDangerTipDelay};
        PopTips::ShowPopTips(kDangerTip);
        if (scene.subType == 5 || scene.subType == 0) {
            NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, true);
            NotifyFacade(N::SET_CAMPFIGHTINFOTYPE, kCampPVP);
            co_await host::WaitForSeconds{kTeamProposalDelay};
            // The team is checked after the second delay, so a player who joined one in the
            // meantime is not asked.
            if (!TeamSeamQueries::MyTeam()) {
                RoleInfoProxy* role = RoleInfo();
                const std::int32_t level = role ? role->roleBaseInfo().level : 0;
                const std::vector<TeamPo>& targets = StaticDataManager::Instance().GetStaticData<TeamPo>();
                // Both ends of the level range count. With rows for 1 to 39 and 40 to 60, level 40
                // gives the second. If ranges overlap the first row wins, and if none fits no
                // proposal is shown.
                const auto target = std::find_if(targets.begin(), targets.end(), [level](const TeamPo& row) {
                    return row.showMinLv <= level && level <= row.showMaxLv;
                });
                if (target != targets.end()) {
                    // The callback runs after the routine has moved on, so it captures the plain
                    // id rather than the iterator.
                    const std::int32_t targetId = target->id;
                    MessageBox::Show(
                        "", kTeamProposal,
                        [targetId] {
                            // The filter for the chosen target is set up before the team panel is
                            // opened, so the panel can show it from the start.
                            if (TeamProxy* team = TeamProxy::Current())
                                team->CreateFilterAllTeamSelectVO(targetId, false);
                            NotifyFacade(N::OPEN_TEAMPLATPANEL, kTeamPlatMain);
                        },
                        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, kProposalCountDown, kTeamProposalOk,
                        kTeamProposalCancel, CanvasLayerOption::Overlay, false);
                }
            }
        } else if (scene.subType == 6) {
            NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, true);
            NotifyFacade(N::SET_CAMPPVPBAR_VIS, true);
            NotifyFacade(N::SET_CAMPFIGHTINFOTYPE, kOutDoorPVP);
        }
    } else if (scene.type == SceneController::SCENE_TYPE_GUILD && scene.subType == 7) {
        NotifyFacade(N::SETFIHGTBOSSINFOVIS, true);
    }
    CloseSteps();
    ++arrivalsFinished;
}

// The last part of an arrival: closes panels that belong to no particular scene step above, then
// lets the main line continue. The quest comes last because starting it may itself open panels or
// move the hero.
void MainCenterMediator::CloseSteps() {
    for (const char* name :
         {N::HIDE_ACTIVITY_HUNDRED_RAIDMATCH, N::HIDE_ACTIVITY_HUNDRED_CAMPINFO,
          N::HIDE_ACTIVITY_HUNDRED_MONSTERINFO, N::HIDE_ACTIVITY_HUNDRED_WAVEINFO,
          N::HIDE_ACTIVITY_HUNDRED_RESULTINFO, N::HIDE_ACTIVITY_HUNDRED_RANKINFO, N::EQUIPMENT_LIST_CLOSE})
        Send(name);
    UpdateTaskNeedAutoExecute();
}

void MainCenterMediator::UpdateTaskNeedAutoExecute() {
    NewTaskProxy* tasks = NewTaskProxy::Current();
    if (!tasks) return;
    // The flag is a one-time request set on the quest model. The quest is started the way a manual
    // click would start it.
    if (tasks->BlNeedAutoExecuteMainLineTask) {
        const std::optional<std::int32_t> task = FirstOfType(kMainLine);
        if (IQuestTask* mainLine = task ? tasks->GetITriggerTask(*task) : nullptr)
            KitLite::StartTriggerTaskItemImplByManuallyClick(*mainLine);
    }
    // Cleared even when no main-line quest was found, so a request that can't be met doesn't fire
    // on a later arrival. Without a quest model the method has already returned.
    tasks->BlNeedAutoExecuteMainLineTask = false;
}
