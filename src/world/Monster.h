#pragma once

#include "core/records/NewMonsterPo.h"
#include "host/scene/Object.h"
#include "world/Character.h"

// Monsters, companions and mounts; rage, death shows and riding come with their classes.
class Monster : public Character {
public:
    // The monster table's row the monster was built from.
    NewMonsterPo monsterPo;
};

class Knight : public Character {};

class Horse : public Character {
public:
    NewMonsterPo monsterPo;
    // The character riding it.
    host::Handle<Character> rider;

protected:
    bool isHorseClass() const override { return true; }
};
