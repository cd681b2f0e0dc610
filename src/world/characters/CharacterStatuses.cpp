/*
 * Implements what the idle, death and battle statuses do to a character on entry, per frame and on
 * leaving. Idle works on the animators directly and treats a mount and its rider as a pair, with
 * the mount driving both. Battle hands its frame step and its ending to the combat seam, while
 * death delegates to the character itself.
 */
#include "world/characters/CharacterStatuses.h"

#include "host/anim/Animator.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "world/FrameClock.h"
#include "world/WorldCombatSeams.h"
#include "world/WorldTeamSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"

namespace {

// Null for a character that isn't a Horse, for a horse without a rider and for a rider that isn't
// a Player, so callers need just one test.
Player* RiderOf(Character& me) {
    auto* horse = dynamic_cast<Horse*>(&me);
    return horse ? dynamic_cast<Player*>(horse->rider.Get()) : nullptr;
}

// The hero's own member entry follows the captain.
bool FollowsCaptain(const Hero& hero) {
    if (!hero.synchrMachine) return false;
    const std::optional<HeroTeam> team = WorldTeamSeams::Instance().MyTeam();
    return team && team->self && team->self->IsFollow;
}

}  // namespace

void CharacterIdle::enter() {
    if (host::Animator* animator = _me.animator.Get()) {
        if (dynamic_cast<Horse*>(&_me)) {
            animator->SetBool("Idle", true);
            animator->SetBool("Run", false);
            animator->SetBool("SpecialIdle", false);
            if (Player* rider = RiderOf(_me); rider && rider->animator) {
                rider->animator->SetBool("RidingIdle", true);
                rider->animator->SetBool("RidingRun", false);
                rider->animator->SetBool("RidingSpecialIdle", false);
                rider->animator->SetInteger("RidingType", rider->ridingType);
            }
        } else if (auto* player = dynamic_cast<Player*>(&_me)) {
            // A rider's pose belongs to its mount.
            if (!player->isRidingHorse) {
                animator->SetInteger("MoveSubType", 0);
                animator->SetInteger("JumpNum", 0);
                animator->SetBool("JumpDown", false);
                animator->SetBool("JumpCushion", false);
            }
        } else {
            animator->SetInteger("MoveSubType", 0);
        }
        if (auto* hero = dynamic_cast<Hero*>(&_me)) {
            // This runs on each entry into idle, mounted or not, but needs the hero's animator.
            if (FollowsCaptain(*hero) && hero->aiFms)
                hero->aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, true);
            hero->idle2Time = FrameClock::Now();
        }
    }
    // The first idle is entered while the character is being made, before it has an object.
    if (_me.HasGameObject())
        _me.moveDirect = host::HeadingToDirection(host::RotationToHeading(_me.Trans().Rotation()));
    // Outside the animator test, so a character without a model also stops counting as moving.
    _me.isMove = false;
}

// Repairs the rider's pose after enter, for instance when its animator arrives or its ridingType
// changes while the mount stands. Values are compared first, so the animator is written only on a
// difference.
void CharacterIdle::update() {
    Player* rider = RiderOf(_me);
    if (!rider || !rider->animator) return;
    if (!rider->animator->GetBool("RidingIdle")) rider->animator->SetBool("RidingIdle", true);
    if (rider->animator->GetInteger("RidingType") != rider->ridingType)
        rider->animator->SetInteger("RidingType", rider->ridingType);
}

void CharacterDie::enter() {
    // Must come before die(), so that the dismount is requested while the death has not yet run.
    if (auto* hero = dynamic_cast<Hero*>(&_me)) hero->requestDisMountMyHorse();
    _me.die();
}

void CharacterBattle::enter() {
    if (_me.animator) _me.animator->SetInteger("MoveSubType", 0);
}

// Runs with or without an animator, unlike the reset in enter.
void CharacterBattle::update() { WorldCombatSeams::Instance().tickRunningAction(_me); }

void CharacterBattle::exit() { WorldCombatSeams::Instance().exitBattleState(_me, 0); }
