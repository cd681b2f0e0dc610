/*
 * Walks the hero, or the horse it rides, towards the character named by the scene's follow id.
 * Each update looks that character up afresh, goes idle if it is gone or close enough, and
 * otherwise starts a walk only when the current one is stale.
 */
#include "world/AIPlayerFollowCaptain.h"

#include <glm/geometric.hpp>

#include "host/scene/Transform.h"
#include "world/AIPlayerIdle.h"
#include "world/Hero.h"
#include "world/Horse.h"
#include "world/SceneController.h"
#include "world/WorldSources.h"

namespace {

// The followed character moved this far from where the walk set out for: the walk is renewed.
constexpr float kRenewWalk = 1.0f;

float Planar(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec3(a.x - b.x, 0, a.z - b.z));
}

}  // namespace

// Zero means no walk has set out yet, so the first update after entering does not take an old
// target for a current one.
void AIPlayerFollowCaptain::enter() { walkingTo_ = glm::vec3(0, 0, 0); }

void AIPlayerFollowCaptain::update() {
    auto* hero = dynamic_cast<Hero*>(&_me);
    if (!hero) return;
    SceneController* controller = SceneController::instance();
    Character* followed = controller && controller->folllowUid != 0
                              ? controller->getCharacter(controller->folllowUid)
                              : nullptr;
    if (!followed || followed->hasDestroyed) {
        hero->aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, false);
        return;
    }
    Horse* mount = hero->isRidingHorse ? hero->horse.Get() : nullptr;
    if (mount && mount->hasDestroyed) mount = nullptr;
    Character& mover = mount ? static_cast<Character&>(*mount) : *hero;
    const glm::vec3 there = followed->Trans().Position();
    // The limit is inclusive here and exclusive in AIPlayerIdle, so a hero exactly at it stays
    // idle.
    if (Planar(mover.Trans().Position(), there) <= AIPlayerIdle::followDistance()) {
        mover.runStop(true);
        hero->aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, false);
        return;
    }
    // A followed character 0.8 m from the stored target keeps the walk, 1.5 m renews it, and so
    // does a mover that has stopped.
    if (walkingTo_ != glm::vec3(0, 0, 0) && Planar(walkingTo_, there) <= kRenewWalk && mover.isMove) return;
    const WorldSources& world = WorldSources::Instance();
    // The target is not stored on this return, so a blocked walk is tried again on the next
    // update.
    if (hero->fms->currentStatus() == CharacterStatusType::DIE || hero->isJump() ||
        (world.isJoyStick && world.isJoyStick()) || (hero->isRidingHorse && !mount))
        return;
    walkingTo_ = there;
    // Not the hero's own path request: the team must not take the walk for the player's doing.
    mover.runToPoint(there, true, 0);
}
