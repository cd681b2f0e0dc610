/*
 * Runs the mount as a character with hoof dust and, under the hero, movement reports.
 */
#include "world/characters/Horse.h"

#include <memory>

#include "world/effects/GroundEffect.h"
#include "world/movement/PlayerSynchrMachine.h"

void Horse::setRider(Character* character) {
    rider = character ? host::Handle<Character>(*character) : host::Handle<Character>();
    if (character && character->isHero()) {
        synchrMachine = std::make_unique<PlayerSynchrMachine>(*this);
    } else {
        // Any other rider, or none, drops the reporter, so this mount then reports nothing.
        synchrMachine.reset();
    }
}

void Horse::Start() {
    Character::Start();
    AttachDustEffect(*this, DustEffect, glm::vec3(0, 0, 0), glm::vec3(0, 0, 0), [](const Character& me) {
        return me.fms && me.fms->currentStatus() == CharacterStatusType::MOVE;
    });
}

void Horse::Update() {
    Character::Update();
    // The base update can destroy the mount; it must not report afterwards.
    if (hasDestroyed) return;
    if (synchrMachine && isMove) synchrMachine->update();
}
