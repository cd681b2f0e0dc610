/*
 * Carries a character down after the rise, on the heading CharacterJumpUp worked out. Entering
 * resets the fall and makes a first landing prediction; each update moves the character, predicts
 * again and compares its height with awardPos. Reaching that height snaps it to the ground and
 * starts the cushion.
 */
#include "world/CharacterJumpDown.h"

#include <algorithm>

#include "core/constants/MMOSetting.h"
#include "host/anim/Animator.h"
#include "host/physics/Physics.h"
#include "host/scene/Transform.h"
#include "world/Character.h"
#include "world/CharacterJumpUp.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/WorldLayers.h"

namespace {

constexpr float kProbeLength = 300;

std::optional<glm::vec3> GroundUnder(const glm::vec3& at) {
    // The ray starts 0.5 m above the given point, so ground level with the feet or slightly above
    // them is still hit.
    const auto hit = host::Physics::Raycast(at + glm::vec3(0, 0.5f, 0), glm::vec3(0, -1, 0), kProbeLength,
                                            host::Physics::LayerMask(WorldLayers::NAV));
    if (!hit) return std::nullopt;
    return hit->point;
}

}  // namespace

void CharacterJumpDown::enter() {
    auto* player = dynamic_cast<Player*>(&_me);
    // The fall starts from rest, whatever upward speed the rise had left.
    verticalSpeed_ = 0;
    forward_ = glm::vec3(0, 0, 0);
    // The jump path's last jump drops near its point instead of flying on.
    const bool dropHere = player && player->isJumpFindRoad && player->jumpFindPoint == glm::vec3(0, 0, 0);
    if (const auto* rise =
            dynamic_cast<const CharacterJumpUp*>(_me.fms->getStatus(CharacterStatusType::JUMP_UP));
        rise && !dropHere)
        forward_ = rise->forward();
    if (_me.animator) _me.animator->CrossFade("JumpDown", 0.1f);
    if (_me.isHero() && _me.synchrMachine) _me.synchrMachine->synJumpDown();
    if (player) predictLanding();
}

void CharacterJumpDown::predictLanding() {
    auto& player = static_cast<Player&>(_me);
    // Over a gap there is no ground yet: the last point found (or the take-off) stays the landing.
    if (const auto ground = GroundUnder(_me.Trans().Position())) {
        player.awardPos = *ground;
        player.isPrejudge = true;
    }
}

void CharacterJumpDown::update() {
    auto* player = dynamic_cast<Player*>(&_me);
    const float dt = Character::FrameTime();
    // The count is held to 1 to 4 to index the speed table: 0 reads the first entry, 6 the fourth.
    const int jump = player ? std::clamp(player->jumpNum, 1, 4) : 1;
    const float speed = MMOSetting::ROLE_JUMP_SPEED[static_cast<std::size_t>(jump - 1)];
    glm::vec3 at = _me.Trans().Position() + forward_ * speed * dt;
    at.y += verticalSpeed_ * dt;
    // Speed changes after the move, so with 0.1 s frames the first step drops 0 m and the second
    // 0.1 m.
    verticalSpeed_ += kGravity * dt;
    _me.Trans().SetPosition(at);
    // Only players have a predicted landing point, so any other character lands after one step.
    if (!player) {
        _me.fms->changeStatus(CharacterStatusType::JUMP_CUSION, false);
        return;
    }
    predictLanding();
    if (at.y > player->awardPos.y) return;
    // A frame can overshoot: at height 9.7 over ground at 10, the player is lifted back to 10.
    _me.Trans().SetPosition(glm::vec3(at.x, player->awardPos.y, at.z));
    _me.fms->changeStatus(CharacterStatusType::JUMP_CUSION, false);
    if (auto* hero = dynamic_cast<Hero*>(&_me); hero && _me.isHero()) hero->showOrHideJumpTrailEffect(false);
}
