#include "world/CharacterStatuses.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "host/anim/Animator.h"
#include "host/scene/Transform.h"
#include "world/Character.h"
#include "world/Hero.h"
#include "world/MovableComp.h"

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
    // The hero's jump path ends once its walk comes near enough.
    if (auto* hero = dynamic_cast<Hero*>(&_me); hero && hero->endJumpPathNear()) return;
    switch (_me.moveType) {
        case 0:
            _me.runToDirect();
            break;
        case 2:
            if (_me.isFindRoadOver(false)) _me.runStop(true);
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
