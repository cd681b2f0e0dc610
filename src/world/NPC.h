#pragma once

#include "core/records/NewMonsterPo.h"
#include "world/Character.h"

// NPCs and their kinds; patrols and the wedding cars take their own behaviour later.
class NPC : public Character {
public:
    // The monster table's row the NPC was built from.
    NewMonsterPo monsterPo;
};

class PatrolNPC : public NPC {};

class WeddingCar : public NPC {};
