#include "world/CharacterStatuses.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "host/anim/Animator.h"
#include "host/scene/Transform.h"
#include "world/Character.h"
#include "world/MovableComp.h"
#include "world/SceneController.h"

namespace {

// The hero on an automatic path comes within reach of its target: the path-finder's arrival, or
// the scene change of the transmit point it walked to.
void CheckAutoPathArrival(Character& me) {
    SceneController* controller = SceneController::instance();
    if (!controller || !SceneController::autoFindVo || !me.isHero()) return;
    const glm::vec3 at = me.Trans().Position();
    if (std::hypot(at.x - me.targetPoint.x, at.z - me.targetPoint.z) > 1.5f) return;
    if (SceneController::targetTransmitPo) {
        const std::int32_t scene = SceneController::targetTransmitPo->targetSceneId;
        SceneController::targetTransmitPo.reset();
        SceneController::doEnterScene(scene, SceneController::autoFindVo->taskId, SceneController::curMapUid);
    } else {
        controller->findFoadFinished();
    }
}

}  // namespace

void CharacterIdle::enter() {
    if (_me.animator) _me.animator->SetInteger("MoveSubType", 0);
}

bool CharacterMove::isEnter(const StatusParameters& parameters) {
    pendingType_ = 0;
    if (!parameters.empty()) {
        if (const int* type = std::any_cast<int>(&parameters.front())) pendingType_ = *type;
    }
    return true;
}

void CharacterMove::enter() {
    _me.moveType = pendingType_;
    _me.isMove = true;
    if (_me.animator) {
        _me.animator->speed = animatorSpeed;
        _me.animator->SetInteger("MoveSubType", _me.moveSubType);
    }
}

void CharacterMove::update() {
    switch (_me.moveType) {
        case 0:
            _me.runToDirect();
            break;
        case 2:
            if (_me.isFindRoadOver(false)) {
                _me.runStop(true);
            } else {
                CheckAutoPathArrival(_me);
            }
            break;
        case 1: {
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

void CharacterDie::enter() {
    if (_me.animator) _me.animator->CrossFade("Die", 0.1f);
}
