/*
 * Moves a falling player frame by frame until it lands, then hands over to JUMP_CUSION. Each step
 * applies gravity, then probes for ground below the next horizontal position: with ground it
 * advances or lands, without it looks ahead for ground to glide to. The player's awardPos holds
 * the last ground found and serves as the landing point, also when nothing lies ahead. The glide
 * flag isPrejudge is on the player and shared with the rising phase, so exit clears it.
 */
#include "world/movement/CharacterJumpDown.h"

#include "core/constants/MMOSetting.h"
#include "host/anim/Animator.h"
#include "host/scene/Transform.h"
#include "util/math/MapUtil.h"
#include "world/FrameClock.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/WorldLayers.h"

namespace {

// Every fall moves at the first jump's speed, whatever jump it ends.
float FallSpeed() { return MMOSetting::ROLE_JUMP_SPEED[0]; }

glm::vec3 Facing(const Player& player) {
    const glm::vec3 forward = player.Trans().Forward();
    return {forward.x, 0, forward.z};
}

}  // namespace

CharacterJumpDown::CharacterJumpDown(Character& me) : _me(dynamic_cast<Player*>(&me)) {}

void CharacterJumpDown::enter() {
    if (!_me) return;
    if (host::Animator* animator = _me->animator.Get()) {
        animator->SetInteger("MoveSubType", 0);
        animator->SetBool("JumpCushion", false);
        animator->SetBool("JumpDown", true);
    }
    _g = kGravity;
    _vY = 0;
    if (_me->isHero() && _me->synchrMachine) _me->synchrMachine->synJumpDown();
}

void CharacterJumpDown::update() {
    if (_me) step(true);
}

void CharacterJumpDown::exit() {
    if (_me) _me->isPrejudge = false;
}

// One frame of the fall. When a look-ahead succeeds, the step runs once more with again false to
// begin the glide in the same frame; isPrejudge is set by then, so it cannot search or recurse
// again.
void CharacterJumpDown::step(bool again) {
    Player& player = *_me;
    host::Transform& transform = player.Trans();
    const float dt = FrameClock::Delta();
    // Speed is updated before position: from rest with a frame of 0.02 s it becomes -0.2, and the
    // player drops 0.004.
    _vY += _g * dt;
    _deltaPos = transform.Position() + glm::vec3(0, _vY * dt, 0);
    transform.SetPosition(_deltaPos);
    const glm::vec3 here = _deltaPos;
    if (rastToGround()) {
        player.awardPos = _rhitGround->point;
        if (nearGround()) {
            transToNext();
            return;
        }
        transform.SetPosition(_displacement);
        player.isPrejudge = false;
    } else if (!player.isPrejudge) {
        if (rastToPrejudge()) {
            if (again) step(false);
            return;
        }
        if (nearGround()) transToNext();
    } else if (MapUtil::getRange(here.x, here.z, forwardPos.x, forwardPos.z) > kGlideArrive &&
               FrameClock::Now() - prejudgeTime < endTime) {
        transform.SetPosition(here + Facing(player) * FallSpeed() * FrameClock::SmoothDelta());
    } else {
        player.isPrejudge = false;
        // Reached or out of time, the player is put exactly above the found point at its present
        // height, and the next step probes for ground from there.
        transform.SetPosition(glm::vec3(forwardPos.x, here.y, forwardPos.z));
    }
}

bool CharacterJumpDown::rastToGround() {
    _displacement = _me->Trans().Position() + _me->moveDirect * FallSpeed() * FrameClock::SmoothDelta();
    _ray = _displacement;
    _rhitGround = host::Physics::Raycast(_ray, glm::vec3(0, -1, 0), kProbeLength,
                                         host::Physics::LayerMask(WorldLayers::NAV));
    return _rhitGround.has_value();
}

bool CharacterJumpDown::rastToPrejudge() {
    const float smooth = FrameClock::SmoothDelta();
    const glm::vec3 stride = Facing(*_me) * FallSpeed() * smooth;
    forwardPos = _me->Trans().Position();
    for (int i = 0; i < kPrejudgeStrides; ++i) {
        forwardPos += stride;
        if (!host::Physics::Raycast(forwardPos, glm::vec3(0, -1, 0), kProbeLength,
                                    host::Physics::LayerMask(WorldLayers::NAV)))
            continue;
        // The glide time counts the strides before the one that hit: a hit at i = 4 with frames of
        // 0.02 s allows 0.08 s. A hit on the first stride gives 0, so the glide goes straight to
        // its end point.
        endTime = static_cast<float>(i) * smooth;
        _me->isPrejudge = true;
        prejudgeTime = FrameClock::Now();
        return true;
    }
    return false;
}

bool CharacterJumpDown::nearGround() const {
    // With a frame of 0.02 s the player lands less than 24 * 0.02 = 0.48 above awardPos. Being
    // below that point counts too.
    return _me->Trans().Position().y - _me->awardPos.y < _toCusionY * FrameClock::Delta();
}

void CharacterJumpDown::transToNext() {
    Player& player = *_me;
    // Must come before the status change, because the landing state measures the distance to a
    // jump path's point from this position.
    player.Trans().SetPosition(player.awardPos);
    if (player.fms) player.fms->changeStatus(CharacterStatusType::JUMP_CUSION, false);
    if (auto* hero = player.isHero() ? dynamic_cast<Hero*>(&player) : nullptr)
        hero->showOrHideJumpTrailEffect(false);
}
