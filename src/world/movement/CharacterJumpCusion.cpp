/*
 * Runs the landing phase that ends a chain of jumps. Entering resets the jump and movement state
 * on the player, starts the landing animation and decides whether a jump path has arrived; update
 * then waits out the cushion time and asks the state machine for IDLE, and exit restores the
 * animator. The fall must have put the player on its landing point before entering, since the
 * arrival test measures from the current position.
 */
#include "world/movement/CharacterJumpCusion.h"

#include "host/anim/Animator.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "util/math/MapUtil.h"
#include "world/FrameClock.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

// The cast gives null for a character that is not a Player, and each method then does nothing.
CharacterJumpCusion::CharacterJumpCusion(Character& me) : _me(dynamic_cast<Player*>(&me)) {}

void CharacterJumpCusion::enter() {
    if (!_me) return;
    Player& player = *_me;
    player.jumpNum = 0;
    cusionTime = FrameClock::Now();
    if (host::Animator* animator = player.animator.Get()) {
        animator->speed = kCushionSpeed;
        animator->SetInteger("JumpNum", 0);
        animator->SetBool("JumpDown", false);
        animator->SetBool("JumpCushion", true);
        animator->SetFloat("CushionTo", 0);
    }
    player.isMove = false;
    player.isSprint = false;
    if (player.isHero() && player.synchrMachine) player.synchrMachine->synJumpEnd();
    host::Transform& transform = player.Trans();
    if (player.isJumpFindRoad) {
        const glm::vec3 point = player.jumpFindPoint;
        const glm::vec3 here = transform.Position();
        // Landing at (10, 4) in x and z with the point at (12, 5) gives a distance of about 2.24,
        // within 2.5, so the path is finished. Farther away the flag and the point stay set.
        if (point == glm::vec3(0, 0, 0) ||
            MapUtil::getRange(here.x, here.z, point.x, point.z) <= kJumpPathReach) {
            player.isJumpFindRoad = false;
            // The jump path's own marks go with it, so that the next walk starts clean.
            player.jumpFindPoint = glm::vec3(0, 0, 0);
            player.jumpStartPoint = glm::vec3(0, 0, 0);
            player.moveDirect = glm::vec3(0, 0, 0);
            if (SceneController* scene = SceneController::instance()) scene->findFoadFinished();
        }
    }
    // Going through the heading keeps the yaw and drops pitch and roll.
    transform.SetRotation(host::HeadingToRotation(host::RotationToHeading(transform.Rotation())));
}

void CharacterJumpCusion::update() {
    if (!_me || FrameClock::Now() - cusionTime <= kCushionTime) return;
    if (host::Animator* animator = _me->animator.Get()) animator->SetFloat("CushionTo", 1);
    if (_me->fms) _me->fms->changeStatus(CharacterStatusType::IDLE, false);
}

void CharacterJumpCusion::exit() {
    if (!_me) return;
    if (host::Animator* animator = _me->animator.Get()) {
        // Undoes the faster playback set by enter, which would otherwise carry over into later
        // animations.
        animator->speed = 1;
        animator->SetBool("JumpCushion", false);
        animator->SetFloat("CushionTo", 1);
        animator->Play("Idle", 0, 0);
    }
}
