#pragma once

#include "core/records/NewMonsterPo.h"
#include "host/scene/Object.h"
#include "world/characters/Character.h"

// The mount under a riding player, a character of its own that shares its rider's record. The
// hero's mount reports the moves it makes, as the hero.
class Horse : public Character {
public:
    // The monster-table row the mount was built from (its model is the mount's resource).
    NewMonsterPo monsterPo;
    // The character riding it.
    host::Handle<Character> rider;

    // Takes the rider; under the hero it gets the hero's movement reporter.
    void setRider(Character* character);

    // The dust under its hooves, shown while it runs.
    static constexpr std::int32_t DustEffect = 90051;

protected:
    void Start() override;
    void Update() override;
    bool isHorseClass() const override { return true; }
};
