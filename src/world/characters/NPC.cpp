/*
 * Runs the world objects that are built from a monster row but are not monsters. Start sets up
 * what the record's type needs, and Update then works out the hero's distance once per frame and
 * passes it to the helpers for event objects, collectables and talk. Flags such as m_show and
 * treasureFly are set from outside the frame loop and read there, so a change takes effect on a
 * later Update. A robot follower gets an AI state machine in Start and skips the set-up by type.
 */
#include "world/characters/NPC.h"

#include <chrono>
#include <random>
#include <vector>

#include <glm/geometric.hpp>

#include "base/random/RandomUtil.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMeshAgent.h"
#include "host/nav/WaypointMover.h"
#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "ui/operation/GeneralOperationBox.h"
#include "util/string/StringUtil.h"
#include "util/tween/TweenUtil.h"
#include "world/FrameClock.h"
#include "world/NpcSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/RoleType.h"
#include "world/effects/GroundEffect.h"
#include "world/effects/TweenEffectController.h"
#include "world/headbar/HeadChat.h"
#include "world/scene/RowNumber.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/scene/WorldLayers.h"

namespace {

// The chest marker, shown unless the chest is a scene effect.
constexpr std::int32_t kChestEffect = 150046;
// The scripted event objects of one quest chain and the effect the first plays once revealed.
constexpr std::int32_t kAirWall = 230000702;
constexpr std::int32_t kNpcRevealedStone = 230000010;
constexpr std::int32_t kRevealEffect = 80246;
constexpr std::int32_t kEventChestA = 230000601;
constexpr std::int32_t kEventChestB = 230000602;
// Horizontal range within which an event collectable shows itself and offers its operation box.
constexpr float kEventRange = 8;
// Farther than this a collectable is hidden.
constexpr float kCollectionRange = 22;
// A treasure drop: the effect on landing and on reaching the hero (plus its quality), its flight.
constexpr std::int32_t kTreasureLand = 150104;
// The record's treasureQuality is added to each of the three base ids: quality 2 lands with
// 150106, flies with 150111 and arrives with 150116.
constexpr std::int32_t kTreasureFly = 150109;
constexpr std::int32_t kTreasureIn = 150114;
// Units per second, scaled by the frame time.
constexpr float kTreasureSpeed = 15;
constexpr float kTreasureReach = 0.8f;
// Talk and collection markers are checked on every 30th frame, not on each one.
constexpr int kTalkFrames = 30;

// Leaves height out, so a hero on a ledge counts as near: (0, 10, 0) and (3, 0, 4) are 5 apart.
float Planar(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

Character* NPC::localPlayer() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

float NPC::distanceToHero() const {
    const Character* hero = localPlayer();
    // Without a hero this gives 0, which looks like standing right beside him. Callers that act on
    // nearness must test localPlayer() as well.
    return hero ? Planar(Trans().Position(), hero->Trans().Position()) : 0.0f;
}

void NPC::Start() {
    Character::Start();
    if (!characterVo) return;
    if (characterVo->robotId != 0) {
        // The master is looked up once, at start, and stays empty if the hero is not in the scene
        // yet.
        master = localPlayer();
        aiFms = std::make_unique<CharacterFms>(*this);
        aiFms->registStatus(AIStatusType::AI_NPC_IDLE);
        aiFms->registStatus(AIStatusType::AI_NPC_FOLLOW);
        aiFms->changeStatus(AIStatusType::AI_NPC_IDLE, false);
        return;
    }
    switch (characterVo->type) {
        case RoleType::NPC:
            if (!monsterPo.pathWay.empty()) {
                doWayPath(monsterPo.pathWay);
            } else {
                // The cast in the callback holds because the delay is set on this NPC, so the
                // character handed back is an NPC. The random start keeps neighbours from playing
                // the variation in step.
                After(static_cast<float>(RandomUtil::getRandomInt(12, 20)),
                      [](Character& me) { static_cast<NPC&>(me).playIdle2(); });
            }
            break;
        case RoleType::CHEST:
            if (monsterPo.subType != RoleType::SCENE_EFFECT) {
                // A chest hidden before its marker arrived keeps the marker hidden too.
                AttachDustEffect(*this, kChestEffect, glm::vec3(0, 0, 0), glm::vec3(0, 0, 0),
                                 [](const Character& me) { return me.visibel; });
            }
            break;
        case RoleType::COLLECTION:
            // A collectable starts with its collider off; updateCollectionMarker turns it on when
            // there is a task for it.
            if (collider) collider->SetEnabled(false);
            break;
        case RoleType::TREASURE:
            startTreasureDrop();
            break;
        default:
            break;
    }
}

// Throws the drop out in a random direction, lets it settle on the ground and later releases it to
// fly to the hero. The flight itself is done by updateTreasureFly once treasureFly is set.
void NPC::startTreasureDrop() {
    const SceneSeams& scene = SceneSeams::Instance();
    scene.playRoleEffect(kTreasureLand + characterVo->treasureQuality, GetGameObject(), true, 1, 0);
    host::Transform& transform = Trans();
    // Kept from before the lift, as the landing point when the ray finds no ground.
    const glm::vec3 before = transform.Position();
    transform.SetPosition(before + glm::vec3(0, 2, 0));
    std::mt19937 draw(
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const int n = std::uniform_int_distribution<int>(0, 35)(draw);
    const glm::vec3 euler = transform.LocalEulerAngles();
    // The heading is n times the index times 10 degrees: n = 5 with index 3 gives 150. It has to
    // be set before Forward() is read, since the whole path follows that direction.
    transform.SetLocalEulerAngles(
        glm::vec3(euler.x, static_cast<float>(n * characterVo->treasureIndex * 10), euler.z));
    const glm::vec3 forward = transform.Forward();
    const glm::vec3 p0 = transform.Position() + forward;
    // The ray starts at a fixed height of 150 and reaches down to -150, so ground outside that
    // band is not found.
    const auto hit = host::Physics::Raycast(glm::vec3(p0.x, 150, p0.z), glm::vec3(0, -1, 0), 300,
                                            host::Physics::LayerMask(WorldLayers::NAV));
    const glm::vec3 ground = hit ? hit->point : before;
    // The path runs from one unit ahead at the raised height to half a unit beyond the ground
    // point, through their midpoint.
    const glm::vec3 p2 = ground + forward * 0.5f;
    TweenUtil::movePath(transform, {p0, (p0 + p2) * 0.5f, p2}, 0.8f, TweenUtil::PathType::CatmullRom,
                        host::Ease::Linear, nullptr, 0);
    host::Handle<NPC> self(this);
    TweenEffectController::Delay(
        [self] {
            // The delay outlives this call, so the handle is tested in case the drop was removed
            // in the meantime.
            if (self && !self->hasDestroyed) self->treasureFly = true;
        },
        static_cast<float>(characterVo->treasureIndex) * 0.2f + 1.2f);
}

void NPC::addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation, bool) {
    Character::addModelObj(model, pos, rotation, false);
    if (const auto scale = RowNumber(monsterPo.size)) {
        model.GetTransform().SetLocalScale(model.GetTransform().LocalScale() * *scale);
    }
    if (!monsterPo.pathWay.empty() && animator) animator->SetInteger("MoveSubType", 1);
    if (characterVo && characterVo->type == RoleType::COLLECTION &&
        monsterPo.subType == RoleType::EVENT_COLLECTION) {
        // The flag is set to true first, so that the hide starts from the visible state whatever
        // the flag held. updateEventCollection shows the object again when the hero is near.
        visibel = true;
        setVisibel(false);
    }
}

void NPC::dispose() {
    // The mover is stopped while the object is still whole, before the base class tears it down.
    if (navMove) navMove->Stop();
    Character::dispose();
}

void NPC::doWayPath(const std::string& pathsWay) {
    // The name is kept even when the scene has no such object.
    wayPath = pathsWay;
    host::GameObject* pathObject = host::GameObject::Find(pathsWay);
    if (!pathObject) return;
    // An agent that is already there is reused and merely reconfigured, so the object does not end
    // up with two.
    host::NavMeshAgent* agent = GetGameObject().GetComponent<host::NavMeshAgent>();
    if (!agent) agent = &GetGameObject().AddComponent<host::NavMeshAgent>();
    agent->radius = 0.5f;
    agent->height = 2;
    agent->speed = 2;
    agent->angularSpeed = 1200;
    agent->acceleration = 80;
    agent->autoBraking = true;
    agent->obstacleAvoidanceType = host::ObstacleAvoidance::None;
    agent->stoppingDistance = 1;
    agent->SetEnabled(true);
    navMeshAgent = agent;
    auto& mover = GetGameObject().AddComponent<host::WaypointMover>();
    mover.startOnEnable = true;
    mover.moveToPath = true;
    mover.orientToPath = true;
    mover.loopType = host::WaypointMover::LoopType::Loop;
    mover.closePath = true;
    mover.pathContainer = pathObject;
    // Added to an awake object the mover was enabled before it had its path.
    if (!mover.IsMoving()) mover.StartMove();
    navMove = &mover;
}

void NPC::playIdle2() {
    // The next round is scheduled below this check, so the chain ends the first time the NPC is
    // found not idle.
    if (!fms || hasDestroyed || fms->currentStatus() != CharacterStatusType::IDLE) return;
    playAnimation("Idle2", 0.2f);
    After(static_cast<float>(RandomUtil::getRandomInt(6, 10)),
          [](Character& me) { static_cast<NPC&>(me).playIdle2(); });
}

bool NPC::checkChestHide() const {
    // A CampType of 0 means no camp. It is ruled out first, so such a chest is not hidden even
    // when the local camp is 0 too.
    return monsterPo.CampType != 0 && monsterPo.CampType == SharedFactsSeams::LocalCamp();
}

// Everything the delayed walk needs is copied here, including the position, so it still works if
// the NPC is gone 0.1 s later.
void NPC::clickEventCollect(std::int32_t targetUid, std::int32_t taskId) {
    if (!characterVo) return;
    const std::int32_t monsterId = characterVo->monsterTemplateId;
    const glm::vec3 at = Trans().Position();
    TweenEffectController::Delay(
        [monsterId, at, targetUid, taskId] {
            // Read when the delay ends, so it is the scene the hero is in at that moment; 0 stands
            // for no scene.
            const std::int32_t sceneId = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
            SceneController::autoFindRoad(3, sceneId, monsterId, at, targetUid, taskId, {}, "采集中", false,
                                          0, 0);
        },
        0.1f);
}

void NPC::Update() {
    Character::Update();
    if (hasDestroyed || !characterVo) return;
    const float distance = distanceToHero();
    updateEventObjects(distance);
    if (characterVo->type == RoleType::CHEST && checkChestHide()) {
        // Repeated each frame, so a chest that other code has made visible is hidden again on the
        // next one.
        visibel = true;
        setVisibel(false);
    }
    if (characterVo->type == RoleType::COLLECTION) {
        // Event collectables are checked each frame because they open the operation box; ordinary
        // ones need just the periodic marker check.
        if (monsterPo.subType == RoleType::EVENT_COLLECTION && !monsterPo.collectEvent.empty()) {
            updateEventCollection(distance);
        } else if (FrameClock::FrameCount() % kTalkFrames == 0) {
            updateCollectionMarker(distance);
        }
    }
    if (characterVo->type == RoleType::TREASURE && treasureFly) updateTreasureFly();
    // The treasure flight may have removed this object during the call above, so nothing below may
    // run on it.
    if (hasDestroyed) return;
    if (characterVo->type == RoleType::NPC && FrameClock::FrameCount() % kTalkFrames == 0)
        updateTalk(distance);
    // The revealed chest follows its flag again once everything else has run.
    if (monsterPo.id == kEventChestA) setVisibel(m_show);
}

void NPC::updateEventObjects(float distance) {
    switch (monsterPo.id) {
        case kAirWall:
            setVisibel(m_airShow);
            break;
        case kNpcRevealedStone:
            // m_hasShow remembers that the effect was started, so it plays once although m_show
            // stays set.
            if (m_show && !m_hasShow) {
                m_hasShow = true;
                const SceneSeams& scene = SceneSeams::Instance();
                scene.playRoleEffect(kRevealEffect, GetGameObject(), true, 1, 0);
            }
            break;
        case kEventChestA:
            setVisibel(m_show);
            break;
        case kEventChestB:
            // The hero is tested besides the distance, because a missing hero gives a distance of
            // 0 and would pass the range check.
            setVisibel(m_show && localPlayer() && distance < kEventRange);
            break;
        default:
            break;
    }
}

// Shows an event collectable while the hero is within 8 units and offers to collect it. The two
// chained chests also need m_show; the others are made visible just before their box opens.
void NPC::updateEventCollection(float distance) {
    if (!localPlayer() || distance >= kEventRange) {
        setVisibel(false);
        return;
    }
    const bool chained = monsterPo.id == kEventChestA || monsterPo.id == kEventChestB;
    if (chained) {
        setVisibel(m_show);
        if (!m_show) return;
    }
    // One box at a time: while another is open, or a cutscene has things paused, no new one is
    // offered and the visibility stays as it is.
    if (GeneralOperationBox::currType() != 0 || NpcSeams::Instance().PauseCG()) return;
    const std::vector<std::string> parts = StringUtil::Split(monsterPo.collectEvent, ',');
    // collectEvent needs at least two parts separated by commas; the first is the number that is
    // passed on, negated, to the box.
    if (parts.size() < 2) return;
    if (!chained) setVisibel(true);
    if (!visibel) return;
    host::Handle<NPC> self(this);
    GeneralOperationBox::Show(
        chained ? "拾取" : "采集", -9, characterVo->id, -StringUtil::ParseInt(parts[0]),
        [self](std::int32_t selectId, std::int32_t taskId) {
            // The box can be finished long after it was opened, so the NPC is tested again before
            // it acts.
            if (self && !self->hasDestroyed) self->clickEventCollect(selectId, taskId);
        },
        1, chained ? monsterPo.id : -1);
}

// Hides a collectable beyond 22 units, and within that range gives it a marker and a working
// collider as long as a task wants it.
void NPC::updateCollectionMarker(float distance) {
    if (!localPlayer()) return;
    if (distance > kCollectionRange) {
        setVisibel(false);
        return;
    }
    setVisibel(true);
    const NpcSeams& sources = NpcSeams::Instance();
    const auto task = sources.collectTaskEffect(monsterPo.id);
    // No value means that no task wants this object. A value of 0 is different: there is a task,
    // but without an effect of its own, and the chest marker is used below.
    if (!task) {
        if (collectionEffect_) host::Engine::Destroy(*collectionEffect_);
        collectionEffect_.Reset();
        if (collider) collider->SetEnabled(false);
        return;
    }
    if (collectionEffect_ || isLoadCollectionEffect) return;
    // Set before the request, because the effect arrives later and the checks in between would
    // otherwise ask for it again.
    isLoadCollectionEffect = true;
    if (collider) collider->SetEnabled(true);
    host::Handle<NPC> self(this);
    SceneObjectFactory::createEffect(*task != 0 ? *task : kChestEffect, [self](host::GameObject& effect) {
        if (!self || self->hasDestroyed) {
            // An effect that arrives after its owner is gone has no parent to go down with, so it
            // is destroyed here.
            host::Engine::Destroy(effect);
            return;
        }
        effect.SetParent(&self->GetGameObject(), false);
        effect.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
        effect.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        self->collectionEffect_ = &effect;
    });
}

// Moves the drop toward the hero one step per frame and, on arrival, plays the final effect and
// removes the drop.
void NPC::updateTreasureFly() {
    Character* hero = localPlayer();
    if (!hero) return;
    if (host::GameObject* body =
            GetGameObject().FindChild(std::to_string(characterVo->modelAvatar) + "(Clone)"))
        body->SetActive(false);
    const SceneSeams& scene = SceneSeams::Instance();
    scene.playRoleEffect(kTreasureFly + characterVo->treasureQuality, GetGameObject(), true, 1, 0);
    // Aims one unit above the hero's origin, and is worked out afresh each frame so the drop
    // follows a moving hero.
    const glm::vec3 target = hero->Trans().Position() + glm::vec3(0, 1, 0);
    host::Transform& transform = Trans();
    const glm::vec3 toTarget = target - transform.Position();
    if (glm::length(toTarget) > kTreasureReach) {
        transform.LookAt(target);
        // At 15 units per second a frame of 0.02 s moves it 0.3. The length is above 0.8 here, so
        // normalize does not divide by zero.
        transform.SetPosition(transform.Position() + glm::normalize(toTarget) * kTreasureSpeed * FrameTime());
        return;
    }
    // Played on the hero, not on the drop, which is removed right after.
    scene.playRoleEffect(kTreasureIn + characterVo->treasureQuality, hero->GetGameObject(), true, 1, 1);
    if (SceneController* controller = SceneController::instance()) {
        controller->delCharacter(characterVo->id);
    } else {
        dispose();
    }
}

// Speaks once when the hero comes within 5 units, not again while he stays. With distances of 7, 4
// and 4 at successive checks, the second sets isInRect and speaks, and the third clears it. He
// must be seen outside the radius before the next line.
void NPC::updateTalk(float distance) {
    // While a line is showing, the check stops here and lastDist keeps its value, so the distances
    // compared can be more than 30 frames apart.
    if (characterVo->robotId != 0 || monsterPo.talk.empty() || !localPlayer() || !HeadChat::barOf(*this) ||
        HeadChat::isShowing(*this))
        return;
    if (distance <= TalkDistance && lastDist > TalkDistance) {
        isInRect = true;
        lastDist = distance;
    } else if (lastDist <= TalkDistance) {
        isInRect = false;
        lastDist = distance;
        return;
    } else {
        lastDist = distance;
    }
    if (!isInRect) return;
    const std::vector<std::string> lines = StringUtil::Split(monsterPo.talk, '|');
    if (lines.empty()) return;
    const auto pick = RandomUtil::getRandomInt(0, static_cast<std::int32_t>(lines.size()) - 1);
    HeadChat::say(*this, NpcSeams::Instance().SendStr(lines[static_cast<std::size_t>(pick)]), 5, 0);
}
