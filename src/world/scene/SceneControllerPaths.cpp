// Automatic path-finding: the hero walks by itself to a target in this scene or another one.
#include <charconv>
#include <cmath>
#include <sstream>

#include "assets/patch/UpdateGame.h"
#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/dialog/MessageBox.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/tips/PopTips.h"
#include "util/sound/SoundUtil.h"
#include "util/string/StringUtil.h"
#include "world/HeroSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/WorldLayers.h"

namespace {

// The scene of the camp battle, entered by its own request.
constexpr std::int32_t kCampSceneParam = 168;
// Measured on the ground plane and compared with <=, so a hero exactly 1.5 away has arrived.
constexpr float kArrival = 1.5f;
constexpr float kResumeDelay = 0.6f;
constexpr float kSceneChangeBar = 1.0f;
// Within this distance of the followed player, findFoadFinished sends the give-power request;
// farther off it asks for the player's position instead.
constexpr float kGiftDistance = 2.5f;
constexpr float kGreetRadius = 10;
constexpr float kVoiceRepeat = 10;
// The probe starts 150 above a point and runs 300 down, so it finds ground up to 150 above or
// below it. For a point at height 20 it covers 170 down to -130.
constexpr float kProbeHeight = 150, kProbeLength = 300;
const char* const kVoiceFolder = "Assets/Kelvast/Audio/Voice/";
const char* const kPathPrompt = "AutoPathFinding";

SceneSeams& Sources() { return SceneSeams::Instance(); }

// Zero without a running engine.
float Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// Height is left out, so a target stored at a different height than the ground still counts as
// reached: (0, 50, 0) and (3, 0, 4) are 5 apart.
float Horizontal(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Locale-free, the shortest text that reads back as the same value.
std::string Text(float value) {
    char text[32];
    const auto [end, rc] = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is built from the range up to its end
    // pointer.
    return rc == std::errc() ? std::string(text, end) : std::string("?");
}

std::string Text(const glm::vec3& v) { return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")"; }

// The ground under a point: straight down from high above it; none when nothing is there.
std::optional<glm::vec3> GroundUnder(const glm::vec3& point) {
    // The mask holds the NAV layer alone: colliders on other layers neither stop the ray nor count
    // as ground.
    const auto hit =
        host::Physics::Raycast(glm::vec3(point.x, point.y + kProbeHeight, point.z), glm::vec3(0, -1, 0),
                               kProbeLength, host::Physics::LayerMask(WorldLayers::NAV));
    if (!hit) return std::nullopt;
    return hit->point;
}

bool Living(const Hero* hero) { return hero && hero->characterVo && hero->characterVo->batHp > 0; }

// The hero's team follows its captain and the hero is a member, not the captain.
bool FollowsCaptain() {
    const std::optional<HeroTeam> team = HeroSeams::Instance().Team();
    return team && team->self && !team->self->IsCaptain && team->self->IsFollow;
}

// A value of 1 makes both walking methods call jumpFindRoad in place of findRoad.
bool JumpsPaths(std::int32_t taskId) { return Sources().taskFlyWay(taskId) == 1; }

// Empty when the row is missing or its text does not parse. An empty optional equals no number, so
// a comparison with a scene id is then simply false.
std::optional<std::int32_t> SystemParamInt(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return std::nullopt;
    return StringUtil::TryParseInt(row->param);
}

void LogMissingDeploy(std::int32_t sceneId, std::int32_t monsterId) {
    DebugUtil::log("警告！！寻路没有在配怪表里找到角色 sceneId: " + std::to_string(sceneId) +
                       " monsterId: " + std::to_string(monsterId),
                   DebugUtil::ERROR);
}

void ClosePathPrompt() {
    NotifyFacade(NotificationConstant::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, {}, std::string(kPathPrompt));
}

}  // namespace

// Takes a new request and starts on it. Kind 1 just enters a scene; kinds 2 to 5 are stored in
// autoFindVo and either walked at once, when the target is in the current scene, or left there
// while doEnterScene runs, for resumeAutoFind to pick up. Other kinds end here. The kind also
// decides what findFoadFinished does on arrival.
void SceneController::autoFindRoad(int findType, std::int32_t sceneId, std::int32_t monsterId,
                                   glm::vec3 targetPos, std::int32_t targetUid, std::int32_t taskId,
                                   std::any objParam, std::string showText, bool isAutoAttack,
                                   std::int32_t workAnimationId, std::int32_t mapUid) {
    DebugUtil::log("AUTO FIND ROAD " + std::to_string(findType) + " " + std::to_string(sceneId) + " " +
                       std::to_string(monsterId) + " " + Text(targetPos) + "  TASKID " +
                       std::to_string(taskId),
                   DebugUtil::INFO);
    SceneController* controller = instance();
    Hero* hero = controller ? controller->hero() : nullptr;
    // Tested before anything is stored, so a call for a dead or jumping hero leaves an earlier
    // request as it was.
    if (!hero || !hero->fms || hero->fms->currentStatus() == CharacterStatusType::DIE || hero->isJump())
        return;
    // The box stays open just when the request is for the scene it already has selected and is not
    // of kind 3.
    if (findType == 3 || sceneId != GeneralOperationBox::selectId()) GeneralOperationBox::Hide();
    if (findType == 1) {
        doEnterScene(sceneId, taskId, 0);
        return;
    }
    if (findType < 2 || findType > 5) return;
    // Kind 4 is let through because its arrival calls checkFollowCaptain: a member who follows the
    // captain must still be able to make that walk.
    if (findType != 4 && FollowsCaptain()) {
        PopTips::ShowPopTips(LocalizationText::GetText("Task_ncygsmswfcz"));
        return;
    }
    if (!autoFindVo) autoFindVo = std::make_shared<AutoFindVo>();
    AutoFindVo& request = *autoFindVo;
    request.findType = findType;
    request.sceneId = sceneId;
    request.monsterId = monsterId;
    request.targetPos = targetPos;
    request.targetUid = targetUid;
    request.taskId = taskId;
    request.objParam = std::move(objParam);
    request.showText = std::move(showText);
    request.isAutoAttack = isAutoAttack;
    request.workAnimationId = workAnimationId;
    const bool here = curScenePo && sceneId == curScenePo->id;
    // A target at the origin means that no position was given, so it is looked up by monster id.
    // The lookup answers for the current scene alone; for another scene the target stays zero and
    // resumeAutoFind repeats the lookup there.
    if (request.targetPos == glm::vec3(0) && monsterId != 0) {
        if (const SceneDeployEntityRecordPo* placed =
                controller->GetSceneDeployEntityRecordPoById(sceneId, monsterId)) {
            request.targetPos = glm::vec3(placed->x, placed->y, placed->z);
        } else if (here) {
            LogMissingDeploy(sceneId, monsterId);
            return;
        }
    }
    if (here) {
        controller->walkToRequest();
    } else {
        doEnterScene(sceneId, taskId, mapUid);
    }
}

// Starts the stored request in the current scene. Arrival is tested first, then jumping, and the
// ground is probed just for a plain walk.
void SceneController::walkToRequest() {
    Hero* walker = hero();
    if (!walker || !autoFindVo) return;
    const glm::vec3 target = autoFindVo->targetPos;
    // Still at the origin, so there is no place to walk to.
    if (target == glm::vec3(0)) return;
    // Close enough already: the arrival is handled at once, without a walk. A hero at (10, 0, 10)
    // with a target at (11, 5, 11) is about 1.41 away and has arrived.
    if (Horizontal(walker->Trans().Position(), target) <= kArrival) {
        findFoadFinished();
    } else if (JumpsPaths(autoFindVo->taskId)) {
        walker->jumpFindRoad(target);
    } else if (const std::optional<glm::vec3> ground = GroundUnder(target)) {
        // The walk goes to the probed ground point, while the request keeps its own target;
        // resumeAutoFind, in contrast, writes the ground point back.
        walker->findRoad(*ground, 0);
    } else {
        DebugUtil::log("目标点没有刷寻路 autoFindVo.targetPos:" + Text(target), DebugUtil::ERROR);
    }
}

// Picks up the stored request in the scene that is now current: it checks the kind and scene,
// fills in a missing target, puts the target on the ground and hands over to walkOnAfterEntry
// after a delay.
void SceneController::resumeAutoFind() {
    if (!autoFindVo) return;
    AutoFindVo& request = *autoFindVo;
    const bool walks = request.findType >= 2 && request.findType <= 5;
    // A request is not carried on into a scene of the copy type; it is dropped together with its
    // prompt.
    if (!walks || !curScenePo || curScenePo->type == SCENE_TYPE_COPY) {
        ClosePathPrompt();
        autoFindVo.reset();
        return;
    }
    // A request for another scene can get here with a zero target, because autoFindRoad could not
    // look into that scene's placements.
    if (request.targetPos == glm::vec3(0)) {
        if (const SceneDeployEntityRecordPo* placed =
                GetSceneDeployEntityRecordPoById(request.sceneId, request.monsterId)) {
            request.targetPos = glm::vec3(placed->x, placed->y, placed->z);
        } else {
            // The request goes on with the origin as its target.
            LogMissingDeploy(request.sceneId, request.monsterId);
        }
    }
    // Without ground no walk is started, but the request stays stored.
    const std::optional<glm::vec3> ground = GroundUnder(request.targetPos);
    if (!ground) {
        DebugUtil::log("目标点没有刷寻路 autoFindVo.targetPos:" + Text(request.targetPos), DebugUtil::ERROR);
        return;
    }
    // Written back so that walkOnAfterEntry can use the target without a second probe.
    request.targetPos = *ground;
    if (!hero() || !TweenEffectController::instance()) return;
    // The controller may be gone when the delay ends; the handle then tests false and nothing
    // runs.
    host::Handle<SceneController> self(this);
    TweenEffectController::Delay(
        [self] {
            if (self) self->walkOnAfterEntry();
        },
        kResumeDelay);
}

// Hero and request are read afresh, since either may have gone during the delay. The choices
// follow the order of walkToRequest.
void SceneController::walkOnAfterEntry() {
    Hero* walker = hero();
    if (!walker || !autoFindVo) return;
    // The target is already the ground the probe found, the origin's included.
    const glm::vec3 target = autoFindVo->targetPos;
    if (Horizontal(walker->Trans().Position(), target) <= kArrival) {
        findFoadFinished();
    } else if (JumpsPaths(autoFindVo->taskId)) {
        walker->jumpFindRoad(target);
    } else {
        walker->findRoad(target, 0);
    }
}

// Answers for the current scene alone; a null result means another scene or no record. Which
// placement comes back is left to RandomRecordOf.
const SceneDeployEntityRecordPo* SceneController::GetSceneDeployEntityRecordPoById(std::int32_t sceneId,
                                                                                   std::int32_t monsterId) {
    if (!curScenePo || sceneId != curScenePo->id) return nullptr;
    // The placements are loaded on first use and kept. Clearing either the flag or the optional is
    // enough to force a reload, and the reload replaces the old object, so a returned pointer
    // should not be kept across it.
    if (!sceneDeployLoaded || !sceneDeployEntitiesPo) {
        sceneDeployEntitiesPo.emplace();
        sceneDeployEntitiesPo->LoadSceneEntity(sceneId);
        sceneDeployLoaded = true;
    }
    return sceneDeployEntitiesPo->RandomRecordOf(monsterId);
}

// Prepares a scene change and shows the progress bar; the request to the server goes out from the
// bar's finished action. A war scene without a team asks the player first. An unknown scene id
// does nothing.
void SceneController::doEnterScene(std::int32_t sceneId, std::int32_t taskId, std::int32_t mapUid) {
    const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId);
    if (!row) return;
    // The ids are captured by value because the bar, and the question before it, outlive this
    // call.
    const auto showBar = [sceneId, taskId](GeneralOperationBox::FinishedAction done) {
        GeneralOperationBox::Show("跳转场景", 1, sceneId, taskId, std::move(done), kSceneChangeBar, -1);
    };
    if (row->type == SCENE_TYPE_WAR && !HeroSeams::Instance().Team()) {
        MessageBox::Show(
            "", "即将前往禁地危险区域，可能与其他玩家发生战斗，是否确认进入？",
            [showBar] {
                // Looked up when the player answers, not when the question opens: the controller
                // or hero may have changed in between.
                SceneController* controller = instance();
                if (controller) controller->cancelHeroAllAction();
                if (Hero* hero = controller ? controller->hero() : nullptr; hero && hero->isRidingHorse)
                    hero->requestDisMountMyHorse();
                showBar(&SceneController::sendTeleportScene);
            },
            // The count-down runs out without an answer: nothing is done.
            MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, [] {}, 30, "前往禁地", "取消",
            CanvasLayerOption::Overlay);
        return;
    }
    SceneController* controller = instance();
    if (controller) controller->cancelHeroAllAction();
    const bool here = curScenePo && sceneId == curScenePo->id;
    // A map uid matters just for a scene other than the current one; it then goes out in its own
    // request instead of through sendTeleportScene.
    if (mapUid != 0 && !here) {
        showBar([mapUid](std::int32_t, std::int32_t) {
            SceneController* now = instance();
            // The hero may have died while the bar ran, so the check belongs here and not before
            // the bar.
            if (!now || !Living(now->hero())) return;
            ByteArray request = ByteArray::Create(ProtocolIn::CMD_MAP_SUPPER_TELEPORT);
            request.WriteInt(mapUid);
            NetMgr::Instance().SendRequest(request);
        });
        return;
    }
    if (Hero* hero = controller ? controller->hero() : nullptr; hero && hero->isRidingHorse)
        hero->requestDisMountMyHorse();
    showBar(&SceneController::sendTeleportScene);
}

// Runs when the bar finishes and picks one way to travel. The camp scene comes first, then a scene
// that still needs its download, then another scene; what remains is a move inside the current
// scene.
void SceneController::sendTeleportScene(std::int32_t sceneId, std::int32_t) {
    SceneController* controller = instance();
    if (!controller || !Living(controller->hero())) return;
    MessagerMgr::getInstance().sendMessage(std::any(controller), "SKILL_TOUCH_RESET");
    // If the parameter is missing or unreadable, no scene matches and the ordinary ways below
    // apply.
    if (SystemParamInt(kCampSceneParam) == sceneId) {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_GUILDFIRE_ENTER_LAND, RequestList{});
        NotifyFacade(NotificationConstant::SET_CAMPFIGHTINFOPANEL_VIS, false);
        return;
    }
    // The download message takes the place of the teleport: no travel request is sent.
    if (UpdateGame* update = UpdateGame::Instance(); update && update->isNeedDownloadByScene(sceneId)) {
        update->showDownloadMiniMessage(sceneId);
        return;
    }
    const std::optional<TransmitPo> nearest = controller->GetNearestTransmitPo();
    if (!curScenePo || sceneId != curScenePo->id) {
        Message::SceneMessage::RequestMapTeleport(
            sceneId, [] { NotifyFacade(NotificationConstant::SET_CAMPFIGHTINFOPANEL_VIS, false); }, {});
        return;
    }
    // Inside the current scene a point chosen beforehand wins over one close to the hero. With
    // neither, a pending walk request sends the hero to the scene's birth point; without one,
    // nothing is sent.
    if (targetTransmitPo) {
        // The copy is needed: teleportThrough calls resetHeroMove, which empties targetTransmitPo,
        // and reads the point again afterwards to fill its request.
        const TransmitPo point = *targetTransmitPo;
        controller->teleportThrough(point);
    } else if (nearest) {
        controller->teleportThrough(*nearest);
        Sources().restartAutoExecTask();
    } else if (autoFindVo) {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MAP_BACK_SCENE_BORN, RequestList{});
    }
}

// Moves the hero locally first and then reports the point's target to the server. The argument
// must not refer to targetTransmitPo itself, which is cleared halfway through.
void SceneController::teleportThrough(const TransmitPo& point) {
    Hero* walker = hero();
    if (!walker || !walker->characterVo) return;
    walker->setTargetPosByRay(static_cast<float>(point.targetPosX), static_cast<float>(point.targetPosY),
                              static_cast<float>(point.targetPosZ));
    // The position comes from the character data after the ray call, not straight from the point.
    walker->Trans().SetPosition(walker->characterVo->pos);
    resetHeroMove();
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_MAP_SUPPER_TELEPORT1);
    request.WriteInt(curMapUid)
        .WriteInt(point.targetPosX)
        .WriteInt(point.targetPosY)
        .WriteInt(point.targetPosZ);
    NetMgr::Instance().SendRequest(request);
}

// Completes the request by its kind and then drops it. A kind 3 gathering that has started is the
// exception: it returns early and leaves the request stored.
void SceneController::findFoadFinished() {
    Hero* walker = hero();
    if (!autoFindVo || !walker) return;
    // The notification's listeners may replace the request: the arrival works on this one.
    const std::shared_ptr<AutoFindVo> request = autoFindVo;
    switch (request->findType) {
        case 2:
            NotifyFacade(NotificationConstant::CHARACTER_FINDROAD_FINISHED, request);
            break;
        case 3:
        case 5:
            if (startGather(*request) && request->findType == 3) return;
            break;
        case 4:
            NotifyFacade(NotificationConstant::CHARACTER_FINDROAD_FINISHED, request);
            walker->checkFollowCaptain();
            // The gift is sent when the followed player is near, and the id is cleared so that it
            // goes out once. Otherwise the player's position is queried and the id is kept for a
            // later arrival.
            if (followRoleId != 0) {
                const Character* player = getCharacterByRoleId(followRoleId);
                if (player &&
                    Horizontal(player->Trans().Position(), walker->Trans().Position()) <= kGiftDistance) {
                    Sources().requestGivePower();
                    followRoleId = 0;
                } else {
                    ByteArray query = ByteArray::Create(ProtocolIn::CMD_MAP_QUERY_POS);
                    query.WriteLong(followRoleId);
                    NetMgr::Instance().SendRequest(query);
                }
            }
            break;
        default:
            break;
    }
    // Tested again, because a listener may have cleared the request during the notification.
    if (autoFindVo && autoFindVo->findType == 2) greetNpc(*autoFindVo);
    autoFindVo.reset();
}

// Turns hero and NPC to each other, plays the NPC's idle animation and perhaps one of its voices.
void SceneController::greetNpc(const AutoFindVo& request) {
    Hero* walker = hero();
    Character* npc =
        CharacterMgr::getInstance().getNearbyCharacter(request.targetPos, RoleType::NPC, kGreetRadius);
    // The nearest NPC has to be the requested one; if a different NPC stands closer to the target,
    // there is no greeting.
    if (!walker || !npc || !npc->characterVo || npc->characterVo->monsterTemplateId != request.monsterId)
        return;
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(request.monsterId);
    const glm::vec3 heroAt = walker->Trans().Position();
    const glm::vec3 npcAt = npc->Trans().Position();
    // A rider's mount carries the turn.
    Character& turner = walker->isRidingHorse && walker->horse ? static_cast<Character&>(*walker->horse)
                                                               : static_cast<Character&>(*walker);
    // The point looked at has the hero's own height, so the turn stays level. The NPC's turn below
    // does the same with its height.
    host::TweenManager::Instance().Start(
        host::Tweens::LookAt(turner.Trans(), glm::vec3(npcAt.x, heroAt.y, npcAt.z), 0.3f));
    if (row && row->turn == 1)
        host::TweenManager::Instance().Start(
            host::Tweens::LookAt(npc->Trans(), glm::vec3(heroAt.x, npcAt.y, heroAt.z), 0.3f));
    npc->playAnimation("Idle2", 0.2f);
    if (!row) return;
    // Empty pieces are dropped, so "a||b" gives two voices and the bounds passed for the random
    // index are 0 and 1.
    const std::vector<std::string> voices = StringUtil::Split(row->voice, '|', StringUtil::SplitEmpty::Drop);
    if (voices.empty()) return;
    const std::string& voice = voices[static_cast<std::size_t>(
        RandomUtil::getRandomInt(0, static_cast<std::int32_t>(voices.size()) - 1))];
    host::GameObject* root = SceneItemRootController::getRootByType(SceneItemRootType::Sound);
    // A child of the sound root bearing the voice's name keeps the same voice from being started
    // again.
    if (!root || root->FindChild(voice)) return;
    const float now = Now();
    const auto played = S_NpcVoiceTimeCache.find(voice);
    // A voice started at 100 seconds is refused at 107 and allowed at 110. The time is stored just
    // when a voice starts, so refused attempts do not lengthen the wait.
    if (played != S_NpcVoiceTimeCache.end() && now - played->second < kVoiceRepeat) return;
    SoundUtil::playAudio(kVoiceFolder + voice, true, nullptr);
    S_NpcVoiceTimeCache[voice] = now;
}

// Drops whatever leads the hero somewhere: the request, the chosen transmit point, the jump flag
// and the effect on the hero.
void SceneController::resetHeroMove() {
    // Has to come before the reset below, since the prompt is closed just when a request exists.
    if (autoFindVo) ClosePathPrompt();
    Sources().clearParkourAutoFind();
    autoFindVo.reset();
    targetTransmitPo.reset();
    if (Hero* walker = hero()) {
        walker->isJumpFindRoad = false;
        // The AI is set back just while the hero is actually moving; in another state it keeps its
        // status.
        if (walker->aiFms && walker->aiFms->currentStatus() != AIStatusType::AI_NOTHING && walker->fms &&
            walker->fms->currentStatus() == CharacterStatusType::MOVE)
            walker->aiFms->changeStatus(AIStatusType::AI_NOTHING, false);
        // This is the effect that checkHerTransmitPos hangs on the hero. The handle is emptied
        // right after, so a later call cannot destroy it twice.
        if (walker->otherEffect) host::Engine::Destroy(*walker->otherEffect);
        walker->otherEffect = {};
    }
    GeneralOperationBox::Hide();
}

// The run is stopped just for a hero with a model, but the request and its companions are cleared
// in either case.
void SceneController::heroRunStop() {
    Hero* walker = hero();
    if (walker && walker->modelObj) walker->runStop(true);
    resetHeroMove();
}

// Unlike heroRunStop, this does not call resetHeroMove: doEnterScene uses it while a request for
// the next scene is waiting in autoFindVo.
void SceneController::cancelHeroAllAction() {
    Hero* walker = hero();
    if (!walker) return;
    walker->runStop(true);
    NotifyFacade(NotificationConstant::ROLE_CONTROL_STOP_AUTO_ATTACK,
                 std::string("结束自动战斗 SceneController"));
}

// The path belongs to whoever does the walking, the horse for a rider. The corners are copied, so
// the caller's list does not change with the next path.
std::optional<std::vector<glm::vec3>> SceneController::getHeroFindPath() const {
    const Hero* walker = hero();
    if (!walker) return std::nullopt;
    const Character& walking = walker->isRidingHorse && walker->horse
                                   ? static_cast<const Character&>(*walker->horse)
                                   : static_cast<const Character&>(*walker);
    const std::vector<glm::vec3>* corners = walking.getFindPath();
    if (!corners) return std::nullopt;
    return *corners;
}

// An id alone is not enough: the followed character must also be found at present.
bool SceneController::getfollowState() const {
    return folllowUid != 0 && getCharacter(folllowUid) != nullptr;
}
