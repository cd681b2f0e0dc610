/*
 * Holds a character in one numbered animation for as long as the status lasts: enter hands the
 * number to the animator and exit sets it back to 0, with a player's weapons hidden in between.
 */
#include "world/CharacterPlayAnimation.h"

#include "host/anim/Animator.h"
#include "world/Character.h"
#include "world/Player.h"

namespace {

// The animator parameter that picks the animation; 0 plays none.
constexpr const char* kAnimationParameter = "PlayAnimation";

}  // namespace

bool CharacterPlayAnimation::isEnter(const StatusParameters& parameters) {
    // Cleared first, so an entry without an int plays nothing instead of repeating the last
    // number.
    pending_ = 0;
    if (!parameters.empty()) {
        if (const int* value = std::any_cast<int>(&parameters.front())) pending_ = *value;
    }
    return true;
}

void CharacterPlayAnimation::enter() {
    animation = pending_;
    if (auto* player = dynamic_cast<Player*>(&_me)) player->HideWeapon(false);
    if (_me.animator) _me.animator->SetInteger(kAnimationParameter, animation);
}

void CharacterPlayAnimation::exit() {
    if (_me.animator) _me.animator->SetInteger(kAnimationParameter, 0);
    if (auto* player = dynamic_cast<Player*>(&_me)) player->showOrHideWeapon(true);
    animation = 0;
}
