/*
 * Holds a posture through the animator's MoveSubType number. isEnter stores the requested
 * sub-type, and enter and exit both read that stored value, so what enter hid or announced is
 * undone by the same tests. With no animator, enter and exit return at once, so weapons and
 * notifications are left alone too.
 */
#include "world/characters/CharacterPlayAnimation.h"

#include <any>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/anim/Animator.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"

bool CharacterPlayAnimation::hidesWeapons(int subType) {
    using Type = CharacterAnimationSubType;
    switch (subType) {
        case Type::Collection:
        case Type::Meditation:
        case Type::ZUOYI:
        case Type::GTKL:
        case Type::HUISHOU:
        case Type::Collection2:
        case Type::PassOn:
        case Type::MarryDancing:
            return true;
        default:
            return false;
    }
}

bool CharacterPlayAnimation::isEnter(const StatusParameters& parameters) {
    if (parameters.size() != 1) return false;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing; the content
    // must be exactly int, so an enum value or a short is refused as well.
    const int* subType = std::any_cast<int>(&parameters.front());
    if (!subType) return false;
    animationSubType = *subType;
    return true;
}

void CharacterPlayAnimation::enter() {
    if (!_me.animator) return;
    _me.animator->SetInteger("MoveSubType", animationSubType);
    // Characters that aren't a Player fail the cast and keep only the animator change.
    if (auto* player = dynamic_cast<Player*>(&_me); player && hidesWeapons(animationSubType))
        player->showOrHideWeapon(false);
    if (dynamic_cast<Hero*>(&_me) && animationSubType == CharacterAnimationSubType::MarryDancing)
        NotifyFacade(NotificationConstant::MARRY_DANCING, true);
}

void CharacterPlayAnimation::exit() {
    if (!_me.animator) return;
    _me.animator->SetInteger("MoveSubType", 0);
    if (auto* player = dynamic_cast<Player*>(&_me); player && hidesWeapons(animationSubType))
        player->showOrHideWeapon(true);
    if (dynamic_cast<Hero*>(&_me) && animationSubType == CharacterAnimationSubType::MarryDancing)
        NotifyFacade(NotificationConstant::MARRY_DANCING, false);
}
