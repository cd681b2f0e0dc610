#pragma once

#include "core/records/NewMonsterPo.h"
#include "host/scene/Object.h"
#include "world/Character.h"
#include "world/Horse.h"

// Monsters and companions (mounts have their own file); rage and death shows come with their classes.
class Monster : public Character {
public:
    // The monster table's row the monster was built from.
    NewMonsterPo monsterPo;
};

class Knight : public Character {};
