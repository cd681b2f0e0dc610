/*
 * Runs cutscenes as queues of steps. A trigger row that fires, or a direct request, makes
 * loadTriggerStoryAction read the group's action rows, sort them into steps and call
 * playStoryAction, which executes steps until one has to wait. A timer, a bus message or the
 * Update poll of the timeline calls playStoryAction again, and an empty queue leads to endGroup,
 * which lifts the lock and restores hero and camera. The end is itself reported as an event, so
 * one group can chain into the next. playing_ and run_ keep late wake-ups from acting on a group
 * that is over.
 */
#include "camera/story/StoryController.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "camera/CameraController.h"
#include "camera/FadeInOut.h"
#include "camera/story/StoryMgr.h"
#include "camera/story/StoryType.h"
#include "camera/story/StoryValues.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/records/SystemParamPo.h"
#include "host/anim/Animator.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/timeline/CameraPathAnimator.h"
#include "host/timeline/PlayableDirector.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RenderTexture.h"
#include "ui/screen/UIManager.h"
#include "util/math/MapUtil.h"
#include "util/sound/SoundUtil.h"
#include "world/SceneSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// Set in Awake and cleared in OnDestroy, so it is null while no controller lives; callers must
// test it.
StoryController* gInstance = nullptr;

using N = NotificationConstant;

// Rows of a table text; a text that does not parse is logged and reads as no rows.
template <class T>
std::vector<T> ReadRows(const std::string& resource) {
    const std::optional<std::string> text = ResourcesMgr::LoadText(resource);
    if (!text) return {};
    try {
        return T::XmlParse(*text);
    } catch (const std::exception& error) {
        DebugUtil::log("剧情表读取失败 " + resource + ": " + error.what(), DebugUtil::ERROR);
        return {};
    }
}

// The parameters are taken by value so that they live in the coroutine frame. References would
// dangle, because the body resumes after the caller has returned.
host::Task DelayThen(std::function<void()> action, double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (action) action();
}

Hero* StorySceneHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

}  // namespace

StoryController* StoryController::instance() { return gInstance; }

void StoryController::Awake() { gInstance = this; }

void StoryController::OnDestroy() {
    // A newer controller may already have registered itself in Awake; only the registered one
    // clears the pointer, so a late destruction does not unregister its successor.
    if (gInstance == this) gInstance = nullptr;
}

void StoryController::OnEnable() {
    MessagerMgr& bus = MessagerMgr::getInstance();
    bus.addMessageLister(this, "STORY_NEXT", MsgHandler::Of<&StoryController::onStoryNext>(this));
    bus.addMessageLister(this, "STORY_QTE", MsgHandler::Of<&StoryController::onStoryQTE>(this));
    bus.addMessageLister(this, "STORY_RESUME", MsgHandler::Of<&StoryController::onStoryResume>(this));
}

void StoryController::OnDisable() {
    MessagerMgr& bus = MessagerMgr::getInstance();
    bus.delMessageLister(this, "STORY_NEXT", MsgHandler::Of<&StoryController::onStoryNext>(this));
    bus.delMessageLister(this, "STORY_QTE", MsgHandler::Of<&StoryController::onStoryQTE>(this));
    bus.delMessageLister(this, "STORY_RESUME", MsgHandler::Of<&StoryController::onStoryResume>(this));
    // The talk handler is not among those added in OnEnable, so it is removed only when the flag
    // says it is registered.
    if (talkRegistered_) {
        bus.delMessageLister(this, "STORY_TALK_FINISHED",
                             MsgHandler::Of<&StoryController::OnStoryTalkFinished>(this));
        talkRegistered_ = false;
    }
}

void StoryController::Start() {
    // Triggers must be armed before the check below, which walks storyTriggerList. storyId and
    // actionGroup are set from outside, as StoryMgr::showStory does.
    loadSceneStoryTrigger(storyId);
    std::optional<std::pair<std::int32_t, std::int32_t>> pair;
    const SceneSeams& sources = SceneSeams::Instance();
    // Entering a dungeon is reported as an event here. Outside one the pair stays empty, and just
    // the rows that need no event can fire.
    if (SceneController::isInDungeon)
        pair = std::make_pair(StoryType::EnterDungeon, sources.currentDungeonId());
    checkcConditions(pair);
    // A group named in advance plays only if the trigger check above left no steps queued.
    if (actionGroup != 0 && storyActionList.empty()) StoryMgr::playStoryAction(actionGroup);
}

void StoryController::loadSceneStoryTrigger(std::int32_t id) {
    // The whole table is read once and kept. A failed read leaves the list empty, so the next call
    // tries again.
    if (triggerList.empty()) triggerList = ReadRows<StoryTriggerPo>("StoryConfig/StoryTrigger");
    // Rebuilding the armed list also re-arms rows that had fired, since firing removes a row from
    // this list and not from triggerList.
    storyTriggerList.clear();
    for (const StoryTriggerPo& row : triggerList)
        if (row.storyId == id) storyTriggerList.push_back(row);
    storyId = id;
}

void StoryController::Update() {
    const host::Engine* engine = host::Engine::Current();
    // Without an engine the countdown stands still. At 0.2 s a frame it runs 0.5, 0.3, 0.1, -0.1,
    // so the check comes on the third frame and the countdown starts over at 0.5.
    checkTime -= engine ? engine->Time().deltaTime : 0;
    if (checkTime <= 0) {
        checkTime = kCheckInterval;
        // During a locked cutscene the periodic check is skipped, so position and hit point
        // triggers cannot interrupt it.
        if (!StoryMgr::isPlayingCG) checkcConditions(std::nullopt);
    }
    host::GameObject* timeline = timeline_.Get();
    // An inactive timeline is left alone: it neither counts as finished nor moves the group on.
    if (timeline && timeline->ActiveSelf()) {
        const auto* director = timeline->GetComponent<host::PlayableDirector>();
        // A timeline without a director can never report that it plays, so it counts as finished;
        // otherwise the group would wait on it forever.
        if (!director || director->state() != host::PlayableDirector::PlayState::Playing) {
            host::Engine::Destroy(*timeline);
            // Cleared before the next step runs, because a timeline step tests this handle to
            // learn whether its own timeline has started.
            timeline_ = {};
            playStoryAction();
        }
    }
}

bool StoryController::firesHpUnder(const StoryTriggerPo& row) const {
    const Character* character = nullptr;
    // A specialId of 0 stands for the hero; another value is looked up among the scene's
    // characters. A character or data record that is absent means the row does not fire.
    if (row.specialId == 0) {
        character = StorySceneHero();
    } else {
        if (SceneController* scene = SceneController::instance())
            character = scene->getCharacter(row.specialId);
    }
    if (!character || !character->characterVo) return false;
    const CharacterVo& vo = *character->characterVo;
    // The condition is a whole percentage and the comparison is strict. With 30 and 1000 full hit
    // points, 299 fires (29900 < 30000) and 300 does not. Multiplying in 64 bits avoids the
    // rounding of a division.
    const std::int64_t percent = StoryValues::ToInt(row.conditions);
    // Below the share of the full hit points: hp × 100 < value × max hp.
    return static_cast<std::int64_t>(vo.batHp) * 100 < percent * vo.batHpMax;
}

bool StoryController::firesMovePostion(const StoryTriggerPo& row) const {
    Hero* hero = StorySceneHero();
    if (!hero) return false;
    const std::optional<glm::vec3> point = StoryValues::Vector(row.conditions);
    if (!point) return false;
    const glm::vec3 at = hero->GetTransform().Position();
    // For this kind of row specialId is the range around the point, not a character. Only x and z
    // count, so height is ignored, and a result equal to the range does not fire.
    if (MapUtil::getRange(at.x, at.z, point->x, point->z) >= row.specialId) return false;
    // This test has a side effect: the hero is stopped as soon as the row fires, so call it only
    // when the group will really start.
    hero->runStop(false);
    return true;
}

// At most one row fires per call, the first in table order; later rows that would also match stay
// armed for a later check.
void StoryController::checkcConditions(std::optional<std::pair<std::int32_t, std::int32_t>> pair) {
    for (auto it = storyTriggerList.begin(); it != storyTriggerList.end(); ++it) {
        bool fires = false;
        switch (it->eventType) {
            case StoryType::Init:
                fires = true;
                break;
            // These kinds need a reported event of the same kind and value, so the periodic check,
            // which passes none, cannot fire them. For example, the pair (StoryPlayEnd, 1010003)
            // fires a StoryPlayEnd row whose conditions read as 1010003.
            case StoryType::MonsterDieGroup:
            case StoryType::StoryPlayEnd:
            case StoryType::TaskSubmit:
            case StoryType::TaskReferable:
            case StoryType::EnterDungeon:
            case StoryType::DungeonFinished:
                fires = pair && pair->first == it->eventType &&
                        StoryValues::ToInt(it->conditions) == pair->second;
                break;
            case StoryType::HpUnder:
                fires = firesHpUnder(*it);
                break;
            case StoryType::MovePostion:
                fires = firesMovePostion(*it);
                break;
            default:
                break;
        }
        if (!fires) continue;
        // The row and its group are copied before the erase invalidates the iterator. Erasing
        // first also matters because a group without steps ends at once and re-enters this method;
        // the row would fire again. For the same reason the loop returns without touching the list
        // afterwards.
        currStoryTriggerPo = *it;
        const std::int32_t group = it->actionGroup;
        storyTriggerList.erase(it);
        loadTriggerStoryAction(group, true);
        return;
    }
}

void StoryController::loadTriggerStoryAction(std::int32_t group, bool showUI) {
    // Running camera tweens are stopped first, or they would keep moving the camera against the
    // new group's own moves.
    if (host::Camera* camera = host::Camera::main())
        host::TweenManager::Instance().KillTweensOf(&camera->GetTransform());
    Hero* hero = StorySceneHero();
    if (hero) {
        // The start notice is left out for boss close-ups, whether they arrive with showUI false
        // or through the boss story id.
        if (showUI && storyId != StoryType::kBossStoryId) {
            host::UserLines::Say("cutscene: STORY_PLAY_START");
            NotifyFacade(N::STORY_PLAY_START);
        }
        hero->runStop(true);
        // The hero stays hidden until endGroup shows it again.
        hero->setVisibel(false);
        NotifyFacade(N::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string("剧情 StoryController"));
    }
    // The root is shared by name: StoryMgr::objShow looks up the same "StoryRoot", and endGroup
    // empties it. An existing one is reused.
    host::GameObject* root = host::GameObject::Find("StoryRoot");
    if (!root) root = &host::GameObject::Create("StoryRoot");
    storyRoot = host::Handle<host::GameObject>(root);
    actionList.clear();
    SoundUtil::stopAllNpcSpeek();
    actionList = ReadRows<StoryActionPo>(StoryValues::ActionFile(group));
    storyActionList.clear();
    // An empty group is logged but still goes through playStoryAction, which finds no steps and
    // ends it at once, so the hero hidden above is shown again.
    if (actionList.empty())
        DebugUtil::log("剧情actionGroup:" + std::to_string(group) + " 没有可播放的动作", DebugUtil::ERROR);
    // The last row must carry the highest groupId, as rows numbered above it are not queued. A gap
    // gives an empty step: rows numbered 1, 1, 3 make three steps of 2, 0 and 1 rows.
    const std::int32_t steps = actionList.empty() ? 0 : actionList.back().groupId;
    for (std::int32_t n = 1; n <= steps; ++n) {
        std::vector<StoryActionPo> step;
        for (const StoryActionPo& row : actionList)
            if (row.groupId == n) step.push_back(row);
        storyActionList.push_back(std::move(step));
    }
    actionGroup = group;
    // Must be set before playStoryAction, which returns at once while no group plays.
    playing_ = true;
    step_ = 0;
    // A new number makes the timed waits of the previous group stale; onDelayAction compares it
    // when the delay ends.
    ++run_;
    playStoryAction();
    NotifyFacade(N::CLOSE_RECPANEL);
    NotifyFacade(N::CLOSE_TAKE_PHTOTPANEL);
    NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION, std::string("storycontroller451"));
}

void StoryController::playStoryAction() {
    // A wait that ends after its group has ended (a late timer, a second "STORY_NEXT") has
    // nothing left to play; ending the group again would lift a lock someone else holds.
    if (!playing_) return;
    // Steps that need no wait fall through to the next one within the same call.
    while (!storyActionList.empty()) {
        // The step is taken out of the queue before its rows run, because an action may skip the
        // group or start another and so change the queue under the loop.
        std::vector<StoryActionPo> step = std::move(storyActionList.front());
        storyActionList.pop_front();
        ++step_;
        host::UserLines::Say("cutscene: group " + std::to_string(actionGroup) + " step " +
                             std::to_string(step.empty() ? 0 : step.front().groupId) + " (" +
                             std::to_string(step.size()) + " rows)");
        float wait = 0;
        // Reset for each step, so a path missing earlier does not cancel this step's wait.
        cameraPathMissing_ = false;
        for (const StoryActionPo& row : step) {
            const float time = static_cast<float>(row.durationMs) * 0.001f;
            excuteAction(row, time);
            // All rows of a step start together and the longest sets the wait: rows of 500 and
            // 1200 ms give 1.2 s. Camera path rows are left out, since a step ending in one waits
            // for an event instead.
            if (row.actType != StoryType::cam_Path && row.actType != StoryType::cam_MotionPath)
                wait = std::max(wait, time);
            // An action may skip or end the group (a nested skip, a chained trigger).
            if (!playing_) return;
        }
        // The last row alone decides how the step waits, so the order of rows within a step
        // matters.
        const std::string funcType = step.empty() ? std::string() : step.back().funcType;
        const std::string actType = step.empty() ? std::string() : step.back().actType;
        if (funcType == StoryType::cg_PlayMusic || funcType == StoryType::cg_Effect ||
            actType == StoryType::text_Input)
            continue;
        if (actType == StoryType::cam_Path && cameraPathMissing_) continue;
        // No timer is started for these kinds. The group stands until a bus handler, onStoryNext
        // or OnStoryTalkFinished, calls this method again.
        if (actType == StoryType::talk_Continue || actType == StoryType::cam_Path ||
            actType == StoryType::cam_MotionPath || actType == StoryType::cg_ShowUI ||
            actType == StoryType::cg_StoryPause) {
            waiting_ = "event";
            return;
        }
        if (actType == StoryType::cg_Timeline) {
            // Update moves on only from a live timeline, so waiting without one would never end;
            // the next step plays instead.
            if (!timeline_) {
                DebugUtil::log("剧情时间轴未能播放，继续下一步", DebugUtil::WARNING);
                continue;
            }
            waiting_ = "timeline";
            return;
        }
        waiting_ = "time";
        onDelayAction(wait);
        return;
    }
    endGroup();
}

void StoryController::endGroup() {
    // Copied because a group chained from the check below overwrites actionGroup, while the rest
    // of this method still needs the one that ended.
    const std::int32_t group = actionGroup;
    // Cleared first, so that a call to playStoryAction arriving during the clean-up does not end
    // the group twice.
    playing_ = false;
    waiting_ = "none";
    const std::string done = "剧情actionGroup:" + std::to_string(group) + " 播放完毕";
    DebugUtil::log(done, DebugUtil::INFO);
    host::UserLines::Say("cutscene: " + done);
    storyActionId = 0;
    // The lock is lifted before the StoryPlayEnd check, so a group chained there can take its own
    // lock without losing it here.
    StoryMgr::cgLock(false, true);
    clearStoryRoot(storyRoot.Get());
    if (StoryController* live = instance())
        live->checkcConditions(std::make_pair(StoryType::StoryPlayEnd, group));
    if (host::Camera* camera = host::Camera::main()) {
        FadeInOut* fade = camera->GetGameObject().GetComponent<FadeInOut>();
        if (fade && fade->fadeDir == 1) fade->fadeIn(0.5f);
    }
    if (auto* path = cameraPath ? cameraPath->GetComponent<host::CameraPathAnimator>() : nullptr)
        path->Stop();
    if (host::GameObject* motion = cameraMotionPath.Get()) {
        if (host::Camera* camera = host::Camera::main()) {
            // The camera is released before the animator is switched, otherwise it would be
            // carried along as a child of the animated object. A camera with another parent is
            // left where it is.
            if (camera->GetTransform().Parent() == &motion->GetTransform())
                camera->GetGameObject().SetParent(nullptr, true);
        }
        if (host::Animator* animator = motion->GetComponent<host::Animator>()) animator->Play("defult");
    }
    if (CameraController* camera = CameraController::instance()) camera->stopDepthOfFiled();
    // Without a hero the finishing notices are not sent and the music volume is not reset.
    if (StorySceneHero() != nullptr) {
        if (Hero* hero = StorySceneHero()) hero->setVisibel(true);
        host::UserLines::Say("cutscene: STORY_PLAY_FINISHED");
        NotifyFacade(N::STORY_PLAY_FINISHED);
        NotifyFacade(N::CLOSE_BOSS_SHOW_VIEW);
        NotifyFacade(N::ROLE_CONTROL_RESUME_AUTO_ATTACK);
        SoundUtil::setBGMVolume();
        if (group == 1010003) {
            // The NPC to talk to comes from a system parameter; a missing row or a value of 0
            // opens no dialog.
            if (const SystemParamPo* param =
                    StaticDataManager::Instance().GetStaticData<SystemParamPo>(237)) {
                if (const std::int32_t npc = StoryValues::ToInt(param->param); npc != 0)
                    NotifyFacade(N::OPEN_NPCMINIDIALOGPANEL, npc);
            }
        }
    }
}

void StoryController::stopStory() {
    // Destroyed here so that Update does not also see it finish and advance the group.
    if (host::GameObject* timeline = timeline_.Get(); timeline && timeline->ActiveSelf()) {
        host::Engine::Destroy(*timeline);
        timeline_ = {};
    }
    if (!storyActionList.empty()) {
        // Copied because the actions may change the queue. With steps 4, 5 and 6 still queued,
        // only the rows of 6 run, which brings the scene to its final state without playing what
        // lies between.
        const std::vector<StoryActionPo> last = storyActionList.back();
        for (const StoryActionPo& row : last) excuteAction(row, static_cast<float>(row.durationMs) * 0.001f);
    }
    // With the queue empty, playStoryAction goes straight to endGroup without another wait.
    storyActionList.clear();
    playStoryAction();
}

void StoryController::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    StartCoroutine(DelayThen(std::move(action), delaySeconds));
}

void StoryController::onDelayAction(float time) {
    // Both captures are checked when the delay ends: the handle in case the controller is gone,
    // the run number in case the group was replaced meanwhile.
    host::Handle<StoryController> self(this);
    const int run = run_;
    DelayToInvokeDo(
        [self, run] {
            StoryController* live = self.Get();
            if (live && live->run_ == run) live->playStoryAction();
        },
        time);
}

void StoryController::onStoryNext(const std::any&, const MsgArgs*) {
    DebugUtil::log("剧情进入下一步", DebugUtil::INFO);
    if (!playing_) return;
    playStoryAction();
}

void StoryController::OnStoryTalkFinished(const std::any&, const MsgArgs*) {
    DebugUtil::log("剧情对话完成", DebugUtil::INFO);
    // The handler takes itself off the bus, so one registration serves one talk.
    if (talkRegistered_) {
        MessagerMgr::getInstance().delMessageLister(
            this, "STORY_TALK_FINISHED", MsgHandler::Of<&StoryController::OnStoryTalkFinished>(this));
        talkRegistered_ = false;
    }
    if (host::Canvas* game = UIManager::GetCanvasLayer(CanvasLayerOption::Game))
        game->GetGameObject().SetActive(false);
    playStoryAction();
}

void StoryController::onStoryQTE(const std::any&, const MsgArgs* e) {
    std::int32_t id = 0;
    if (e && !e->paramList.empty()) {
        const std::any& value = e->paramList.front();
        // The id may arrive as an int or as text. The pointer form of any_cast gives null on a
        // mismatch instead of throwing, so another type leaves the id at 0.
        if (const auto* number = std::any_cast<int>(&value))
            id = *number;
        else if (const auto* text = std::any_cast<std::string>(&value))
            id = StoryValues::ToInt(*text);
    }
    StoryMgr::setIsPauseCG(true);
    NotifyFacade(N::STORY_QTE_START, id);
}

void StoryController::onStoryResume(const std::any&, const MsgArgs*) {
    DebugUtil::log("恢复剧情", DebugUtil::INFO);
    StoryMgr::setIsPauseCG(false);
}

void StoryController::playBossShow(std::int32_t bossId) {
    if (!SceneController::isInDungeon) return;
    const host::Engine* engine = host::Engine::Current();
    if (!engine || engine->IsApplicationPaused()) return;
    // Back from a long absence the player has missed the boss's entrance; no close-up then.
    if (MainLoop::resumeTime >= kLongPauseSeconds) return;
    StoryController* controller = instance();
    if (!controller) {
        // The boss id serves as the action group. The new controller is only prepared here; its
        // Start plays the group.
        StoryMgr::showStory(StoryType::kBossStoryId, bossId);
    } else if (!controller->storyActionList.empty()) {
        return;
    } else {
        controller->loadTriggerStoryAction(bossId, false);
    }
    // Reached only if the close-up was not refused above; endGroup sends the matching close
    // notice.
    NotifyFacade(N::SHOW_BOSS_SHOW_VIEW);
}

void StoryController::clearStoryRoot(host::GameObject* obj) {
    if (!obj) return;
    // Walking from the back keeps the remaining indices valid even if a destroyed child leaves the
    // list at once. Children tagged "Flag" survive from group to group.
    for (std::size_t i = obj->ChildCount(); i > 0; --i) {
        host::GameObject& child = obj->GetChild(i - 1);
        if (!child.CompareTag("Flag")) host::Engine::Destroy(child);
    }
}

void StoryController::WriteState(std::ostream& out) const {
    if (!playing_) {
        out << "  cutscene idle, story " << storyId << ", last group " << actionGroup << "\n";
        return;
    }
    // The current step has already left the queue, so the total is the steps played plus those
    // queued: in the third of five steps, 3 + 2 gives "step 3 of 5".
    out << "  cutscene group " << actionGroup << " step " << step_ << " of "
        << step_ + static_cast<int>(storyActionList.size()) << " waiting " << waiting_ << "\n";
}
