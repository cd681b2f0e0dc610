/*
 * Drives the rising part of each jump in a chain, with height, speed and duration taken from
 * tables by jump number. Entering sets up the timer, the upward speed and the animator. Each step
 * then moves the player up and forward over ground, lets it rise along a wall, or glides it across
 * a gap towards ground found ahead. When the jump's time is over and no glide is running, the
 * state machine is asked for JUMP_DOWN. The player's awardPos and isPrejudge carry ground and
 * glide state, and the fall reads awardPos as its landing point.
 */
#include "world/movement/CharacterJumpUp.h"

#include <algorithm>
#include <cmath>

#include "core/constants/MMOSetting.h"
#include "core/records/NewClanType.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/Transform.h"
#include "util/math/MapUtil.h"
#include "util/math/PhysicsUtil.h"
#include "world/FrameClock.h"
#include "world/PlayerSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/WorldLayers.h"

namespace {

constexpr float kSprintBlur = 0.07f;
constexpr float kSprintBlurSeconds = 1;
// Look-ahead rays per second of rise left: half the 60 frames a second of the original tuning.
constexpr float kPrejudgeRate = 60 * 0.5f;

// The entry of a four-jump table for the player's jump (a count outside 1 to 4 takes its nearest
// end, so that no table is read past its bounds).
std::size_t JumpIndex(const Player& player) {
    return static_cast<std::size_t>(std::clamp(player.jumpNum, 1, CharacterJumpUp::kSprintJump) - 1);
}

glm::vec3 JumpUpFacing(const Player& player) {
    const glm::vec3 forward = player.Trans().Forward();
    return {forward.x, 0, forward.z};
}

double Planar(const glm::vec3& a, const glm::vec3& b) { return MapUtil::getRange(a.x, a.z, b.x, b.z); }

}  // namespace

CharacterJumpUp::CharacterJumpUp(Character& me) : _me(dynamic_cast<Player*>(&me)) {}

// Refuses a jump number of 5 or more, and any character that is not a Player.
bool CharacterJumpUp::isEnter(const StatusParameters&) { return _me && _me->jumpNum < 5; }

void CharacterJumpUp::enter() {
    if (!_me) return;
    Player& player = *_me;
    const std::size_t index = JumpIndex(player);
    const int clan = player.characterVo ? player.characterVo->clanId : 0;
    jumpTime = FrameClock::Now();
    // The rise lasts a time that depends on the clan and the jump; a player without a vo uses clan
    // 0.
    endTime = NewClanType::GetClanJumpEndTime(clan)[index];
    player.isPrejudge = false;
    if (host::Animator* animator = player.animator.Get()) {
        animator->speed = 1;
        animator->SetBool("JumpCushion", false);
        animator->SetBool("JumpDown", false);
        animator->SetInteger("JumpNum", player.jumpNum);
    }
    _g = kGravity;
    _vY = MMOSetting::ROLE_JUMP_ARRAY[index];
    auto* hero = player.isHero() ? dynamic_cast<Hero*>(&player) : nullptr;
    if (player.jumpNum == 1) {
        // The direction is fixed at the first jump and not set again by later ones, so turning in
        // the air does not bend the ordinary advance. The take-off point becomes the first
        // awardPos, giving the fall a place to land if no ground is found.
        player.moveDirect = JumpUpFacing(player);
        player.awardPos = player.Trans().Position();
        player.isSprint = false;
        if (hero) hero->showOrHideJumpTrailEffect(true);
    } else if (player.jumpNum == kSprintJump) {
        player.isSprint = true;
        const PlayerSeams& sources = PlayerSeams::Instance();
        if (hero) sources.startRadialBlur(kSprintBlur, kSprintBlurSeconds);
    }
    // The steps write the transform directly from here on, so the navigation agent must not move
    // it as well.
    if (host::NavMeshAgent* agent = player.navMeshAgent.Get()) agent->SetEnabled(false);
}

void CharacterJumpUp::update() {
    if (_me) step(true);
}

void CharacterJumpUp::exit() {
    if (!_me) return;
    _me->isSprint = false;
    _me->isPrejudge = false;
}

void CharacterJumpUp::step(bool again) {
    Player& player = *_me;
    host::Transform& transform = player.Trans();
    // The sprint jump skips the vertical move and so flies level for its whole time.
    if (player.jumpNum != kSprintJump) verticalMove();
    const float speed = MMOSetting::ROLE_JUMP_SPEED[JumpIndex(player)];
    const float smooth = FrameClock::SmoothDelta();
    const glm::vec3 here = transform.Position();
    if (rastToGround()) {
        player.awardPos = _rhitGround->point;
        transform.SetPosition(_displacement);
        player.isPrejudge = false;
    } else if (!player.isPrejudge) {
        // Ground above the way ahead is a wall the player rises along; without, a gap to glide over.
        const bool wall =
            PhysicsUtil::rastToGround(glm::vec3(_displacement.x, here.y + kWallProbeRise, _displacement.z),
                                      kWallProbeLength, WorldLayers::NAV);
        if (!wall) {
            // The time left sets how far to look: 0.5 s gives 15 rays. Once the time is up the
            // count is zero or negative and no ray is cast.
            const float left = endTime - (FrameClock::Now() - jumpTime);
            if (rastToPrejudge(
                    static_cast<int>(std::floor(std::clamp(left, -1.0f, 60.0f) * kPrejudgeRate))) &&
                again) {
                player.isPrejudge = true;
                // The repeated step starts the glide in this frame and makes the switch check
                // itself, hence the return right after it.
                step(false);
                return;
            }
        }
    } else if (Planar(here, forwardPos) > kGlideArrive && FrameClock::Now() - jumpTime < endTime) {
        // The glide follows the present facing, as the look-ahead did, and not moveDirect.
        transform.SetPosition(here + JumpUpFacing(player) * speed * smooth);
    } else {
        // Clearing the flag here lets the check below switch to the fall in the same frame if the
        // glide ended because time ran out.
        player.isPrejudge = false;
        transform.SetPosition(glm::vec3(forwardPos.x, here.y, forwardPos.z));
    }
    checkSwitchJumpDown();
}

void CharacterJumpUp::verticalMove() {
    host::Transform& transform = _me->Trans();
    const float dt = FrameClock::Delta();
    // Gravity lowers the speed each frame, but not below kLowestRise.
    _vY = std::max(_vY + _g * dt, kLowestRise);
    _deltaPos = transform.Position() + glm::vec3(0, _vY * dt, 0);
    transform.SetPosition(_deltaPos);
}

bool CharacterJumpUp::rastToGround() {
    const float speed = MMOSetting::ROLE_JUMP_SPEED[JumpIndex(*_me)];
    // The position is only computed here. step applies it when the ray finds ground, and otherwise
    // uses it for the wall probe.
    _displacement = _me->Trans().Position() + _me->moveDirect * speed * FrameClock::SmoothDelta();
    _ray = _displacement;
    _rhitGround = host::Physics::Raycast(_ray, glm::vec3(0, -1, 0), kProbeLength,
                                         host::Physics::LayerMask(WorldLayers::NAV));
    return _rhitGround.has_value();
}

bool CharacterJumpUp::rastToPrejudge(int count) {
    // Each stride covers two frames of travel, which makes up for casting half as many rays. At 60
    // frames a second and speed 6 a stride is 0.2, so 15 rays reach 3 units, the distance covered
    // in 0.5 s.
    const float stride = MMOSetting::ROLE_JUMP_SPEED[JumpIndex(*_me)] * 2 * FrameClock::SmoothDelta();
    const glm::vec3 facing = JumpUpFacing(*_me);
    forwardPos = _me->Trans().Position();
    for (int i = 0; i < count; ++i) {
        forwardPos += facing * stride;
        if (host::Physics::Raycast(forwardPos, glm::vec3(0, -1, 0), kProbeLength,
                                   host::Physics::LayerMask(WorldLayers::NAV)))
            return true;
    }
    // After a miss forwardPos is left at the last probe; it is used only while isPrejudge is set,
    // which the caller does on a hit alone.
    return false;
}

void CharacterJumpUp::checkSwitchJumpDown() {
    // A running glide holds back the switch until step has ended it.
    if (_me->isPrejudge || FrameClock::Now() - jumpTime < endTime) return;
    if (_me->fms) _me->fms->changeStatus(CharacterStatusType::JUMP_DOWN, false);
}
