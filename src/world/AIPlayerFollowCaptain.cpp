#include "world/AIPlayerFollowCaptain.h"

#include <glm/geometric.hpp>

#include "host/scene/Transform.h"
#include "world/AIPlayerIdle.h"
#include "world/Hero.h"
#include "world/SceneController.h"

namespace {

// The followed character moved this far from where the walk set out for: the walk is renewed.
constexpr float kRenewWalk = 1.0f;

float Planar(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec3(a.x - b.x, 0, a.z - b.z));
}

}  // namespace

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
    const glm::vec3 there = followed->Trans().Position();
    if (Planar(hero->Trans().Position(), there) <= AIPlayerIdle::followDistance()) {
        hero->runStop(true);
        hero->aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, false);
        return;
    }
    if (walkingTo_ != glm::vec3(0, 0, 0) && Planar(walkingTo_, there) <= kRenewWalk && hero->isMove) return;
    walkingTo_ = there;
    hero->findRoad(there, 0);
}
