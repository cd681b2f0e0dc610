#pragma once

#include "world/Character.h"

// NPCs and their kinds; patrols and the wedding cars take their own behaviour later.
class NPC : public Character {};

class PatrolNPC : public NPC {};

class WeddingCar : public NPC {};
