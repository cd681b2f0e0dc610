#include "world/CharacterJumpUp.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "core/constants/MMOSetting.h"
#include "core/records/NewClanType.h"
#include "host/anim/Animator.h"
#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "world/Character.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/PlayerSources.h"
#include "world/WorldLayers.h"

namespace {

constexpr int kSprintJump = 4;

// The jump of the chain a player is in, 1 to 4 (a count out of that range takes its nearest end).
std::size_t JumpIndex(const Player& player) {
    return static_cast<std::size_t>(std::clamp(player.jumpNum, 1, kSprintJump) - 1);
}

glm::vec3 Planar(glm::vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

bool CharacterJumpUp::isEnter(const StatusParameters&) {
    auto* player = dynamic_cast<Player*>(&_me);
    if (!player) return false;
    // The direction is read before the status it leaves clears the move: a walking player jumps on
    // along its way, a jump path along the hero's facing (it faces the point before it jumps), a
    // player in the air keeps the way it flies, a standing one goes straight up.
    glm::vec3 way = Planar(_me.moveDirect);
    if (glm::length(way) < 1e-4f && player->isJumpFindRoad)
        way = host::HeadingToDirection(host::RotationToHeading(_me.Trans().Rotation()));
    if (glm::length(way) < 1e-4f && player->isJump()) way = forward_;
    forward_ = glm::length(way) < 1e-4f ? glm::vec3(0, 0, 0) : glm::normalize(Planar(way));
    return true;
}

void CharacterJumpUp::enter() {
    auto& player = static_cast<Player&>(_me);
    const std::size_t index = JumpIndex(player);
    const int clan = _me.characterVo ? _me.characterVo->clanId : 0;
    verticalSpeed_ = MMOSetting::ROLE_JUMP_ARRAY[index];
    endTime_ = NewClanType::GetClanJumpEndTime(clan)[index];
    time_ = 0;
    _me.isMove = true;
    player.isPrejudge = false;
    // Until the fall finds ground under it, the chain lands back at the height it left.
    if (player.jumpNum == 1) player.awardPos = _me.Trans().Position();
    player.isSprint = player.jumpNum >= kSprintJump;
    if (_me.animator) _me.animator->CrossFade("Jump" + std::to_string(index + 1), 0.1f);
    if (auto* hero = dynamic_cast<Hero*>(&_me); hero && _me.isHero()) {
        if (player.jumpNum == 1) hero->showOrHideJumpTrailEffect(true);
        const PlayerSources& sources = PlayerSources::Instance();
        if (player.isSprint && sources.radialBlur) sources.radialBlur(true);
    }
}

void CharacterJumpUp::update() {
    const float dt = Character::FrameTime();
    auto& player = static_cast<Player&>(_me);
    const float speed = MMOSetting::ROLE_JUMP_SPEED[JumpIndex(player)];
    glm::vec3 at = _me.Trans().Position() + forward_ * speed * dt;
    at.y += verticalSpeed_ * dt;
    verticalSpeed_ += kGravity * dt;
    time_ += dt;
    // Sinking back onto ground (a ledge reached on the way up) ends the rise early.
    bool grounded = false;
    if (verticalSpeed_ < 0) {
        const auto ground = host::Physics::Raycast(at + glm::vec3(0, 0.5f, 0), glm::vec3(0, -1, 0), 0.5f,
                                                   host::Physics::LayerMask(WorldLayers::NAV));
        if (ground) {
            at.y = ground->point.y;
            grounded = true;
        }
    }
    _me.Trans().SetPosition(at);
    if (grounded || time_ >= endTime_) _me.fms->changeStatus(CharacterStatusType::JUMP_DOWN, false);
}
