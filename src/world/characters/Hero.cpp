/*
 * Runs the local player each frame: the base update, one step of the jump path, act interruption,
 * the periodic checks and the movement report. findRoad hands a path to the hero or its mount.
 * jumpFindRoad only stores a goal; the per-frame step then chooses between short walks and jumps
 * towards it, and falls back to findRoad when a jump ends where it began. Effects load through
 * callbacks that hold a handle to the hero and test it first, because the hero can be gone by the
 * time they run.
 */
#include "world/characters/Hero.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RenderTexture.h"
#include "ui/operation/GeneralOperationBox.h"
#include "util/cd/GameCDMgr.h"
#include "world/HeroSeams.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Horse.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/movement/LookAtCameraIK.h"
#include "world/movement/PlayerSynchrMachine.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/scene/WorldLayers.h"

namespace {

// How close (planar metres) a path move must lead before it is worth starting.
constexpr float kFindRoadMin = 0.3f;
// The jump path's probes: ground within 1.5 m below a point 1 m above the way ahead, and nothing
// within 14.5 m below a point 15 m above it.
constexpr float kGroundProbeLift = 1.0f;
// Starting 1 m up, the ray ends 0.5 m below the hero's height, so a deeper drop ahead counts as a
// gap.
constexpr float kGroundProbeLength = 1.5f;
constexpr float kObstacleProbeLift = 15.0f;
// Starting 15 m up, the ray ends 0.5 m above the hero's height, so level ground and low steps are
// not taken for a wall.
constexpr float kObstacleProbeLength = 14.5f;
// A walk step within this of its end is walked.
constexpr float kStepReached = 0.01f;
// A new ground jump from this near its last start point got nowhere.
constexpr float kSameStart = 0.5f;
// The ground under a jump path's point is sought from this high, this far down.
constexpr float kTargetProbeHeight = 150.0f;
// The ray covers heights from 150 down to -150.
constexpr float kTargetProbeLength = 300.0f;
// Jumps of one chain: at most four, each more than a second after the previous.
constexpr int kMaxJumps = 4;
constexpr float kJumpInterval = 1.0f;
// The periodic checks, in frames.
constexpr long long kItemCheckFrames = 150;
constexpr long long kNpcAreaCheckFrames = 10;
// The idle fidget comes every 24 to 26 seconds.
constexpr std::int32_t kIdle2MinCentis = 2400;
constexpr std::int32_t kIdle2MaxCentis = 2600;
// A transform walk: 50 s, looked at once a second, from more than a metre away.
constexpr float kTransformWalkSeconds = 50;
constexpr float kTransformWalkTick = 1;
constexpr float kTransformWalkReach = 1;
constexpr float kTrailHideDelay = 0.5f;

const glm::vec3 kZero{0, 0, 0};

float Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// Without an engine this is 0, which the modulo checks in Update take as due.
long long FrameCount() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().frameCount : 0;
}

float Planar(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec3(a.x - b.x, 0, a.z - b.z));
}

bool GroundWithin(const glm::vec3& from, float length) {
    return host::Physics::Raycast(from, glm::vec3(0, -1, 0), length,
                                  host::Physics::LayerMask(WorldLayers::NAV))
        .has_value();
}

// An unknown quality counts as 0, the level at which resetHeroMaterial leaves the shaders alone.
int Quality() {
    const SceneSeams& sources = SceneSeams::Instance();
    const auto quality = sources.quality();
    return quality.value_or(0);
}

// Searches depth first, so with duplicate names the first one met wins. The root itself is not
// compared.
host::GameObject* FindDescendant(host::GameObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        host::GameObject& child = root.GetChild(i);
        if (child.Name() == name) return &child;
        if (host::GameObject* deeper = FindDescendant(child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

Hero::Hero() {
    aiFms = std::make_unique<CharacterFms>(*this);
    for (int key : {AIStatusType::AI_NOTHING, AIStatusType::AI_PLAYER_IDLE, AIStatusType::AI_PLAYER_FOLLOW,
                    AIStatusType::AI_PLAYER_AUTOBATTLE})
        aiFms->registStatus(key);
    // The states are registered above before this first change, so the machine already knows idle
    // when it enters it.
    aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, false);
    synchrMachine = std::make_unique<PlayerSynchrMachine>(*this);
}

void Hero::Start() {
    Player::Start();
    if (const auto& scene = SceneController::curScenePo) {
        const glm::vec3 euler = Trans().EulerAngles();
        // Only the yaw comes from the scene; the other two angles are kept.
        Trans().SetEulerAngles(glm::vec3(euler.x, static_cast<float>(scene->playerDirection), euler.z));
    }
    host::Handle<Hero> self(this);
    SceneObjectFactory::createEffect(kDustEffect, [self](host::GameObject& effect) {
        // The effect may arrive after the hero is gone. Nobody would own it then, so it is
        // destroyed here.
        if (!self || self->hasDestroyed) {
            host::Engine::Destroy(effect);
            return;
        }
        if (self->dustEffect) host::Engine::Destroy(*self->dustEffect);
        effect.SetParent(&self->GetGameObject(), false);
        self->dustEffect = host::Handle<host::GameObject>(effect);
    });
}

void Hero::Update() {
    Player::Update();
    // The base update can end with the hero destroyed, and nothing below may run on it then.
    if (hasDestroyed) return;
    jumpFindRoadStep();
    if (HeroSeams::Instance().CanInterruptAct(*this)) {
        if (GeneralOperationBox::IsRunning()) GeneralOperationBox::Hide();
        requestDisMountMyHorse();
    }
    const long long frame = FrameCount();
    // Frame 150 is also a multiple of 10, so the NPC area check runs in the same frame, after
    // checkHeroInBotArea has had its chance to set the flag it depends on.
    if (frame % kItemCheckFrames == 0) {
        checkHeroUseItem();
        checkHeroInBotArea();
        chechHeroInSceneDescArea();
    }
    if (frame % kNpcAreaCheckFrames == 0) checkHeroInSceneCloseToNpcArea();
    const HeroSeams& sources = HeroSeams::Instance();
    if (characterVo && characterVo->type == RoleType::PLAYER && !isRidingHorse &&
        !(sources.fashionHorsePage()) && fms && fms->currentStatus() == CharacterStatusType::IDLE) {
        // The wait is drawn anew each frame, for example 2437 for 24.37 s, and compared with the
        // time since the last fidget, not since idling began. A hero coming back from a long run
        // can therefore fidget at once.
        const float wait =
            static_cast<float>(RandomUtil::getRandomInt(kIdle2MinCentis, kIdle2MaxCentis)) / 100;
        if (Now() - idle2Time > wait) {
            idle2Time = Now();
            playIdle2();
        }
    }
    if (isMove && synchrMachine) synchrMachine->update();
}

void Hero::checkHeroUseItem() {
    if (GameCDMgr::getInstance().checkGameCD(GameCDMgr::HPBottleCD)) return;
    // A dead hero, or one without health, record or state machine, asks for no bottle.
    if (!characterVo || characterVo->batHp <= 0 || !fms || fms->currentStatus() == CharacterStatusType::DIE)
        return;
    NotifyFacade(NotificationConstant::USE_HP_BOTTLE);
}

void Hero::checkHeroInBotArea() {
    const HeroSeams& sources = HeroSeams::Instance();
    if (!sources.validateHeroInBotArea.Filled()) return;
    // Set once and not cleared again; until then checkHeroInSceneCloseToNpcArea does nothing.
    botProxyKept_ = true;
    sources.validateHeroInBotArea(*this);
}

void Hero::chechHeroInSceneDescArea() {
    const HeroSeams& sources = HeroSeams::Instance();
    sources.validateHeroInSceneDescArea(*this);
}

void Hero::checkHeroInSceneCloseToNpcArea() {
    const HeroSeams& sources = HeroSeams::Instance();
    if (botProxyKept_) sources.validateHeroInSceneCloseToNpcArea(*this);
}

Character& Hero::mover() {
    // A mount marked as destroyed no longer counts, even while its handle still resolves.
    if (Horse* mount = horse.Get(); mount && !mount->hasDestroyed) return *mount;
    return *this;
}

void Hero::findRoad(const glm::vec3& targetPos, int type) {
    if (fms && fms->currentStatus() == CharacterStatusType::DIE) return;
    const WorldSeams& world = WorldSeams::Instance();
    if (world.isJoyStick()) return;
    // A jump in progress or a target within 0.3 m skips only the move; the prompt and the call
    // after it still go out. Height is ignored: a target 5 m straight above is at distance 0 and
    // starts nothing.
    if (!isJump() && Planar(Trans().Position(), targetPos) > kFindRoadMin) {
        targetPoint = targetPos;
        if (isRidingHorse) {
            if (Horse* mount = horse.Get(); mount && !mount->hasDestroyed)
                mount->runToPoint(targetPos, true, type);
        } else {
            runToPoint(targetPos, true, type);
        }
    }
    if (SceneController::autoFindVo)
        NotifyFacade(NotificationConstant::SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW, {},
                     std::string("AutoPathFinding"));
    HeroSeams::Instance().selfOperateIn15sec();
}

void Hero::jumpFindRoad(const glm::vec3& targetPos) {
    requestDisMountMyHorse();
    // Nothing moves yet; jumpFindRoadStep picks the goal up from Update. Clearing the walk point
    // makes it plan a fresh step instead of finishing one meant for an earlier goal.
    targetPoint = jumpFindPoint = targetPos;
    isJumpFindRoad = true;
    jumpWalkPoint_ = kZero;
}

void Hero::jumpFindRoadStep() {
    // The zero vector stands for "no goal". Landing near the goal clears just the point, and this
    // test then keeps the step idle even if the flag is still set.
    if (!isJumpFindRoad || jumpFindPoint == kZero) return;
    const WorldSeams& world = WorldSeams::Instance();
    if (world.isJoyStick()) return;
    const glm::vec3 at = Trans().Position();
    const float distance = Planar(at, jumpFindPoint);
    const bool inAir = jumpNum >= 1;
    if (distance <= kJumpArrive) {
        if (!inAir) {
            jumpWalk();
            return;
        }
        // Land near the point.
        jumpFindPoint = kZero;
        moveDirect = kZero;
        // With the point cleared above, the next frame's step returns early, so the descent is
        // ordered once.
        fms->changeStatus(CharacterStatusType::JUMP_DOWN, false);
        return;
    }
    if (inAir) {
        jumpStep();
        return;
    }
    // The probes look along the way the hero currently faces, which jumpStep and jumpWalk turn
    // towards the goal.
    const glm::vec3 ahead = at + host::HeadingToDirection(host::RotationToHeading(Trans().Rotation()));
    const bool groundAhead = GroundWithin(ahead + glm::vec3(0, kGroundProbeLift, 0), kGroundProbeLength);
    const bool blocked =
        GroundWithin(glm::vec3(ahead.x, at.y + kObstacleProbeLift, ahead.z), kObstacleProbeLength);
    // A 2 m wall ahead is hit by the obstacle ray and leads to a jump, as does a gap where the
    // ground ray hits nothing. Only open, level ground is walked.
    if (groundAhead && !blocked) {
        jumpWalk();
    } else {
        jumpStep();
    }
}

void Hero::jumpStep() {
    if (jumpNum >= kMaxJumps || fms->currentStatus() == CharacterStatusType::JUMP_CUSION) return;
    const float now = Now();
    // The pause applies to follow-up jumps only. After a jump at 10.0 s the next is still refused
    // at 11.0 s and allowed just after; a jump from the ground need not wait.
    if (jumpNum >= 1 && now - jumpTime <= kJumpInterval) return;
    jumpTime = now;
    const glm::vec3 at = Trans().Position();
    if (jumpNum == 0) {
        // A ground jump starting within 0.5 m of the previous start means that one made no
        // headway, and repeating it would loop. A zero start point means there is nothing to
        // compare with.
        if (jumpStartPoint != kZero && Planar(at, jumpStartPoint) <= kSameStart) {
            // The last attempt from here got nowhere: the ordinary path to the ground under the point.
            const glm::vec3 point = jumpFindPoint;
            // Ends the jump path before the ordinary one starts, so the per-frame step does not
            // steer against it. Clearing the start point lets a later jump path jump from this
            // spot again.
            isJumpFindRoad = false;
            jumpStartPoint = kZero;
            // The goal's own height is not used; the ground is looked up from above at its x and
            // z. If there is none, the failure is logged and no path starts.
            const auto ground =
                host::Physics::Raycast(glm::vec3(point.x, kTargetProbeHeight, point.z), glm::vec3(0, -1, 0),
                                       kTargetProbeLength, host::Physics::LayerMask(WorldLayers::NAV));
            if (ground) {
                findRoad(ground->point, 0);
            } else {
                DebugUtil::log("目标点没有刷寻路 targetPoint:(" + std::to_string(point.x) + ", " +
                                   std::to_string(point.y) + ", " + std::to_string(point.z) + ")",
                               DebugUtil::ERROR);
            }
            return;
        }
        jumpStartPoint = at;
    }
    // A jump abandons the walk step under way, so the next walk plans a new one from the landing
    // place.
    jumpWalkPoint_ = kZero;
    const glm::vec3 facing(jumpFindPoint.x - at.x, 0, jumpFindPoint.z - at.z);
    if (glm::length(facing) > 0) {
        const float heading = host::DirectionToHeading(facing);
        const glm::vec3 euler = Trans().EulerAngles();
        // Turned at once for the jump, whereas jumpWalk eases the turn over 0.2 s.
        Trans().SetEulerAngles(glm::vec3(euler.x, heading, euler.z));
        if (characterVo) characterVo->direct(heading);
    }
    doJump();
}

void Hero::jumpWalk() {
    const glm::vec3 at = Trans().Position();
    // A step under way goes on until it is walked (or passed).
    if (jumpWalkPoint_ != kZero && fms->currentStatus() == CharacterStatusType::MOVE && moveType == 0 &&
        Planar(at, jumpWalkPoint_) > kStepReached &&
        Planar(jumpWalkPoint_, jumpFindPoint) < Planar(at, jumpFindPoint))
        return;
    const glm::vec3 toPoint(jumpFindPoint.x - at.x, 0, jumpFindPoint.z - at.z);
    // Standing exactly on the goal gives no direction, and normalizing a zero vector below would
    // yield NaN.
    if (glm::length(toPoint) <= 0) return;
    const float bearing = host::DirectionToHeading(toPoint);
    // The step has a fixed length. From 10 m away it ends 7 m from the goal, and on later frames
    // the test above keeps it going while 7 is less than the hero's own distance.
    const glm::vec3 step = at + host::HeadingToDirection(bearing) * kJumpWalkStep;
    jumpWalkPoint_ = step;
    targetPoint = step;
    moveDirect = glm::normalize(glm::vec3(step.x - at.x, 0, step.z - at.z));
    if (characterVo) characterVo->direct(bearing);
    const glm::vec3 euler = Trans().EulerAngles();
    host::TweenManager::Instance().Start(
        host::Tweens::Rotate(Trans(), glm::vec3(euler.x, bearing, euler.z), 0.2f));
    if (synchrMachine) synchrMachine->synMove();
    changeMoveStatus();
}

// Each call settles one of three cases: not following, so movement stops; another member leads, so
// that captain is followed or its position requested; or the hero leads, so any following ends.
void Hero::checkFollowCaptain() {
    if (SharedFactsSeams::PlayingCG()) return;
    Character& moving = mover();
    SceneController* controller = SceneController::instance();
    const HeroSeams& sources = HeroSeams::Instance();
    const std::optional<HeroTeam> team = sources.Team();
    // Stops whichever of hero or mount is running and tells whether there was a run to stop.
    auto stopMoving = [&moving] {
        if (moving.fms && moving.fms->currentStatus() == CharacterStatusType::MOVE) {
            moving.runStop(true);
            return true;
        }
        return false;
    };
    if (!team || !team->self || !team->self->IsFollow) {
        if (controller && controller->folllowUid != 0) controller->folllowUid = 0;
        stopMoving();
        isCaptain = false;
        return;
    }
    const std::int64_t ownRoleId = characterVo ? characterVo->roleId : 0;
    if (team->captain && team->captain->RoleID != ownRoleId) {
        isCaptain = false;
        Character* captain = controller ? controller->getCharacterByRoleId(team->captain->RoleID) : nullptr;
        if (captain && captain->characterVo) {
            // The controller needs no null test here, because a captain can only have been found
            // through it.
            controller->folllowUid = captain->characterVo->id;
            aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, false);
            return;
        }
        // The captain is not in this scene, so the server is asked where it is, again on each call
        // until it is found.
        if (!team->self->IsCaptain) {
            ByteArray request(ProtocolIn::CMD_MAP_QUERY_POS);
            request.WriteLong(team->captain->RoleID);
            NetMgr::Instance().SendRequest(request);
            return;
        }
    }
    // Done only on the change to captain; later calls find the flag set and leave the hero's own
    // moves alone.
    if (!isCaptain) {
        if (controller && controller->folllowUid != 0) controller->folllowUid = 0;
        if (stopMoving()) sources.resetActiveCondiAutoExec();
    }
    isCaptain = true;
}

void Hero::teleport(int map, int x, int y, int z) {
    // Map 0 means no destination. Otherwise the team's follow is answered with false and the run
    // stopped before the request goes out; the hero's position is not changed here.
    if (map == 0) return;
    const HeroSeams& sources = HeroSeams::Instance();
    if (const auto team = sources.Team()) sources.requestTeamAcceptFollow(false, team->ID);
    runStop(false);
    ByteArray request(ProtocolIn::CMD_MAP_SUPPER_TELEPORT1);
    request.WriteInt(map).WriteInt(x).WriteInt(y).WriteInt(z);
    NetMgr::Instance().SendRequest(request);
}

void Hero::moveToTransform(host::Transform* tran) {
    if (!tran) return;
    host::Handle<Hero> self(this);
    host::Handle<host::GameObject> target(tran->GetGameObject());
    auto cd = GameCDMgr::getInstance().startCDTimer(GameCDMgr::moveToTransformCD, kTransformWalkSeconds,
                                                    kTransformWalkTick);
    // Drops the listener of an earlier call first, so a timer that is handed out again does not
    // start the path twice per tick.
    cd->removeTimeTickListener(this);
    cd->addTimeTickListener(this, [self, target](GameCD&) {
        if (!self || self->hasDestroyed || !target) return;
        const glm::vec3 there = target->GetTransform().Position();
        // The target's position is read on each tick, so a moving target is tracked. This distance
        // includes height, while findRoad measures in the plane: a target 2 m straight above
        // passes here but starts no move there.
        if (glm::length(self->Trans().Position() - there) > kTransformWalkReach) self->findRoad(there, 0);
    });
}

void Hero::stopContinueMove() {
    GameCDMgr& cds = GameCDMgr::getInstance();
    // Ends the repeated path requests only; nothing here halts a path already being walked.
    cds.removeCD(GameCDMgr::moveToTransformCD, true);
    cds.removeCD(GameCDMgr::cashCarrierTraceCD, true);
}

void Hero::SetCamouflageModel(int modelAvatar, int weaponAvatar, int wingAvatar, int horseId) {
    // The parts are saved only on entering camouflage. Changing from one form to another must not
    // replace the hero's own parts with those of a form.
    if (!isCamouflageState && characterVo)
        heroModelCache = {characterVo->modelAvatar, characterVo->weaponAvatar, characterVo->wingAvatar,
                          characterVo->horseResourceId};
    isCamouflageState = true;
    updateAvatar(modelAvatar, weaponAvatar, wingAvatar, horseId, true);
}

void Hero::RecoverModel() {
    isCamouflageState = false;
    // Needs an earlier SetCamouflageModel with a record present; without one the cache still holds
    // its initial zeros, and those are passed on.
    updateAvatar(heroModelCache.model, heroModelCache.weapon, heroModelCache.wing, heroModelCache.horse,
                 false);
}

bool Hero::BattleFinish() const {
    // Outside the battle state there is nothing to wait for. Within it, the act counts as finished
    // once it no longer moves the hero and running is allowed.
    if (!fms || fms->currentStatus() != CharacterStatusType::Battle) return true;
    const HeroSeams& sources = HeroSeams::Instance();
    const bool movesInAct = sources.moveInAct();
    const bool canRun = sources.canRun();
    return !movesInAct && canRun;
}

void Hero::resetHeroMaterial() {
    if (Quality() <= 0) return;
    setRoleShader("Custom/Avatar");
    for (const auto& weapon : {goWeapon, goWeaponLeft}) {
        if (!weapon) continue;
        if (auto* renderer = weapon->GetComponentInChildren<host::MeshRenderer>(true)) {
            for (host::Material& material : renderer->materials) material.shader = "Custom/Avatar";
        }
    }
}

void Hero::addJumpTrailEffect(int resId, int type, const std::string& nodeName) {
    host::GameObject* node = FindDescendant(GetGameObject(), nodeName);
    if (!node || (type != 1 && type != 2)) return;
    host::Handle<host::GameObject>& trail = type == 1 ? handTrailEffect : handTrailEffectLeft;
    // The old trail goes at once, so this hand has none until the new effect has loaded.
    if (trail) host::Engine::Destroy(*trail);
    trail.Reset();
    host::Handle<Hero> self(this);
    host::Handle<host::GameObject> parent(*node);
    SceneObjectFactory::createEffect(resId, [self, parent, type](host::GameObject& effect) {
        if (!self || self->hasDestroyed || !parent) {
            host::Engine::Destroy(effect);
            return;
        }
        host::Handle<host::GameObject>& slot = type == 1 ? self->handTrailEffect : self->handTrailEffectLeft;
        // Checked again because two calls made before either effect loads both find the slot
        // empty; the later arrival then replaces the earlier one.
        if (slot) host::Engine::Destroy(*slot);
        effect.SetParent(parent.Get(), false);
        effect.GetTransform().SetLocalPosition(kZero);
        effect.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        // Kept hidden until showOrHideJumpTrailEffect turns it on.
        effect.SetActive(false);
        slot = host::Handle<host::GameObject>(effect);
    });
}

void Hero::showOrHideJumpTrailEffect(bool bol) {
    if (bol) {
        if (handTrailEffect) handTrailEffect->SetActive(true);
        if (handTrailEffectLeft) handTrailEffectLeft->SetActive(true);
        return;
    }
    // Showing is immediate, but hiding waits half a second. The handles are read when the wait
    // ends, so a trail replaced in the meantime is hidden too.
    After(kTrailHideDelay, [](Character& me) {
        auto& hero = static_cast<Hero&>(me);
        if (hero.handTrailEffect) hero.handTrailEffect->SetActive(false);
        if (hero.handTrailEffectLeft) hero.handTrailEffectLeft->SetActive(false);
    });
}

void Hero::meditation(std::function<void()> finishedAction, float time) {
    GeneralOperationBox::Show(
        "打坐中", 2, 0, 0,
        [finishedAction = std::move(finishedAction)](std::int32_t, std::int32_t) {
            if (finishedAction) finishedAction();
        },
        time, -1);
    fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, false, {5});
    host::Handle<Hero> self(this);
    TweenEffectController::Delay(
        [self] {
            // Only a hero still playing the animation returns to idle; if it has moved or died
            // since, that state must stand.
            if (self && !self->hasDestroyed && self->fms &&
                self->fms->currentStatus() == CharacterStatusType::PLAY_ANIMATION)
                self->fms->changeStatus(CharacterStatusType::IDLE, false);
        },
        time);
}

void Hero::playIdle2() {
    // Update tests the same conditions, but this method is public and must hold for other callers
    // too.
    if (!characterVo || characterVo->type != RoleType::PLAYER || isRidingHorse || !fms ||
        fms->currentStatus() != CharacterStatusType::IDLE)
        return;
    playAnimation("Idle2", 0.1f);
}

void Hero::setLookAtCameraIK(int lookState) {
    if (!lookAtCameraIK) {
        // Looking away or stopping makes no sense before a look has begun, and the component needs
        // the animator's object to sit on.
        if (lookState > 1 || !animator) return;
        lookAtCameraIK = &animator->GetGameObject().AddComponent<LookAtCameraIK>();
    }
    switch (lookState) {
        case 1:
            if (const host::Camera* camera = host::Camera::main())
                lookAtCameraIK->startLookAtIK(camera->GetTransform().Position());
            break;
        case 2:
            lookAtCameraIK->resumeLookAtIK();
            break;
        case 3:
            lookAtCameraIK->stopLookAtIK();
            break;
        default:
            break;
    }
}
