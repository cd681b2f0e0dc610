/*
 * Links a mount to its rider and, while that rider is the hero, runs a synchronising machine on
 * the mount in each frame it moves.
 */
#include "world/Horse.h"

#include <memory>

#include "world/PlayerSynchrMachine.h"

void Horse::setRider(Character* character) {
    rider = character ? host::Handle<Character>(*character) : host::Handle<Character>();
    if (character && character->isHero()) {
        synchrMachine = std::make_unique<PlayerSynchrMachine>(*this);
    } else {
        synchrMachine.reset();
    }
}

void Horse::Update() {
    Character::Update();
    // The base update can end with the mount disposed, and then the machine must not run.
    if (hasDestroyed) return;
    if (synchrMachine && isMove) synchrMachine->update();
}
