/*
 * Runs the idle, move and die statuses of a character's body. The move status does most of the
 * work: isEnter keeps the requested move type, enter puts it on the character, and update first
 * checks the hero's jump path, then mounting, then advances or ends the move by its type. Arrival
 * on an automatic path either changes the scene or tells the scene controller that the path is
 * finished.
 */
#include "world/CharacterStatuses.h"
#include "world/headbar/CharacterInfoBar.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "host/anim/Animator.h"
#include "host/scene/Transform.h"
#include "world/Character.h"
#include "world/MovableComp.h"
#include "world/Player.h"
#include "world/PlayerSources.h"
#include "world/SceneController.h"

namespace {

// The hero on an automatic path comes within reach of its target: the path-finder's arrival, or
// the scene change of the transmit point it walked to.
void CheckAutoPathArrival(Character& me) {
    SceneController* controller = SceneController::instance();
    if (!controller || !SceneController::autoFindVo || !me.isHero()) return;
    const glm::vec3 at = me.Trans().Position();
    // Height is left out, so a target on a slope or a ledge still counts as reached.
    if (std::hypot(at.x - me.targetPoint.x, at.z - me.targetPoint.z) > 1.5f) return;
    if (SceneController::targetTransmitPo) {
        // The scene id is copied before the reset drops the record that holds it. The reset comes
        // before the scene change, so the same transmit point is not used twice.
        const std::int32_t scene = SceneController::targetTransmitPo->targetSceneId;
        SceneController::targetTransmitPo.reset();
        SceneController::doEnterScene(scene, SceneController::autoFindVo->taskId, SceneController::curMapUid);
    } else {
        controller->findFoadFinished();
    }
}

// The scene row's bit that forbids riding.
constexpr std::int32_t kNoRiding = 2;

float PlanarDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

void CharacterIdle::enter() {
    if (!_me.animator) return;
    _me.animator->SetInteger("MoveSubType", 0);
    if (const auto* player = dynamic_cast<const Player*>(&_me); player && player->isRidingHorse) {
        _me.animator->SetBool("RidingIdle", true);
        _me.animator->SetInteger("RidingType", player->ridingType);
    }
}

bool CharacterMove::isEnter(const StatusParameters& parameters) {
    // An entry without an int parameter falls back to type 0, the direct move.
    pendingType_ = 0;
    if (!parameters.empty()) {
        if (const int* type = std::any_cast<int>(&parameters.front())) pendingType_ = *type;
    }
    return true;
}

void CharacterMove::enter() {
    _me.moveType = pendingType_;
    _me.isMove = true;
    // The walking time and the mounting request count per move, so each entry starts both afresh.
    walkTime_ = 0;
    mountAsked_ = false;
    if (_me.animator) {
        _me.animator->speed = animatorSpeed;
        _me.animator->SetInteger("MoveSubType", _me.moveSubType);
    }
    // The hero's bar is placed per frame only while it stands or fights: a move places it once.
    if (CharacterInfoBar* bar = _me.isHero() ? _me.infoBar() : nullptr) bar->updateBarPos();
}

bool CharacterMove::endHeroPaths() {
    if (!_me.isHero()) return false;
    const glm::vec3 here = _me.Trans().Position();
    SceneController* scene = SceneController::instance();
    // A jump point of all zeros stands for none, so the hero cannot end a path by standing near
    // the scene's origin.
    if (auto* player = dynamic_cast<Player*>(&_me);
        player && player->isJumpFindRoad && player->jumpFindPoint != glm::vec3(0, 0, 0) &&
        PlanarDistance(here, player->jumpFindPoint) <= kJumpPathReach) {
        player->isJumpFindRoad = false;
        player->jumpFindPoint = player->jumpStartPoint = glm::vec3(0, 0, 0);
        _me.runStop(true);
        if (scene) scene->findFoadFinished();
        // The move has been stopped, so update must not go on to mount or steer in this frame.
        return true;
    }
    return false;
}

void CharacterMove::mountOnLongWalk() {
    auto* player = dynamic_cast<Player*>(&_me);
    if (!player || mountAsked_ || player->isRidingHorse || !SceneController::autoFindVo || !_me.isHero())
        return;
    // Time adds up only on frames when the hero walks an automatic path unmounted.
    walkTime_ += Character::FrameTime();
    if (walkTime_ < kMountAfter) return;
    // Set before the conditions are checked, so a refusal also lasts until the next move begins.
    mountAsked_ = true;
    const PlayerSources& sources = PlayerSources::Instance();
    // Without a scene row riding is allowed. With one, only the bit of value 2 matters: a
    // funtionClose of 6 forbids it, 5 allows it.
    const bool sceneAllows =
        !SceneController::curScenePo || (SceneController::curScenePo->funtionClose & kNoRiding) == 0;
    if (sources.Horse() != 0 && sources.ChooseOnHorse() && sceneAllows) player->upOrDownHorse(true);
}

void CharacterMove::update() {
    if (endHeroPaths()) return;
    mountOnLongWalk();
    switch (_me.moveType) {
        case 0:
            _me.runToDirect();
            break;
        case 2:
            if (_me.isFindRoadOver(false)) {
                _me.runStop(true);
                if (_me.isHero()) {
                    if (SceneController* scene = SceneController::instance()) scene->checkHerTransmitPos();
                }
            } else {
                // Checked while the path still has some way to go, so the hero can finish up to
                // 1.5 m short of the target.
                CheckAutoPathArrival(_me);
            }
            break;
        case 1: {
            // A missing or halted movable component counts as arrival, otherwise the status would
            // wait for a point nobody is moving towards. The 0.1 distance includes height, unlike
            // the path checks.
            const bool arrived = !_me.movableComp || !_me.movableComp->isMove ||
                                 glm::length(_me.Trans().Position() - _me.targetPoint) <= 0.1f;
            if (arrived) _me.runStop(false);
            break;
        }
        default:
            break;
    }
}

void CharacterMove::exit() {
    _me.isMove = false;
    _me.moveType = 0;
}

void CharacterDie::enter() { _me.die(); }
