/*
 * Ends a jump: entering clears the jump state and, for the hero only, reports the landing, turns
 * off the sprint blur and settles a jump path. Updates then only count time until the body goes
 * idle.
 */
#include "world/CharacterJumpCusion.h"

#include <glm/geometric.hpp>

#include "host/anim/Animator.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "world/Character.h"
#include "world/Player.h"
#include "world/PlayerSources.h"
#include "world/SceneController.h"

void CharacterJumpCusion::enter() {
    time_ = 0;
    _me.isMove = false;
    host::Transform& transform = _me.Trans();
    // Going through the heading keeps the yaw and drops pitch and roll.
    transform.SetRotation(host::HeadingToRotation(host::RotationToHeading(transform.Rotation())));
    if (_me.animator) _me.animator->CrossFade("JumpCusion", 0.1f);
    auto* player = dynamic_cast<Player*>(&_me);
    if (!player) return;
    // Read before the flag is cleared, because the blur is switched off further down only after a
    // sprint.
    const bool sprinted = player->isSprint;
    player->jumpNum = 0;
    player->isSprint = false;
    player->isPrejudge = false;
    if (!_me.isHero()) return;
    if (_me.synchrMachine) _me.synchrMachine->synJumpEnd();
    const PlayerSources& sources = PlayerSources::Instance();
    if (sprinted && sources.radialBlur) sources.radialBlur(false);
    if (!player->isJumpFindRoad) return;
    const glm::vec3 point = player->jumpFindPoint;
    const glm::vec3 here = transform.Position();
    const float distance = glm::length(glm::vec2(point.x - here.x, point.z - here.z));
    // Landing 3 m from a set point keeps the path open, 2 m finishes it; a zero point finishes it
    // at any distance.
    if (point != glm::vec3(0, 0, 0) && distance > kJumpPathReach) return;
    player->isJumpFindRoad = false;
    player->jumpFindPoint = glm::vec3(0, 0, 0);
    player->jumpStartPoint = glm::vec3(0, 0, 0);
    _me.moveDirect = glm::vec3(0, 0, 0);
    if (SceneController* scene = SceneController::instance()) scene->findFoadFinished();
}

void CharacterJumpCusion::update() {
    time_ += Character::FrameTime();
    if (time_ >= kCushionTime) _me.fms->changeStatus(CharacterStatusType::IDLE, false);
}
