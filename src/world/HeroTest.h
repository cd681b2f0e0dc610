#pragma once

#include "world/HeroTest.h"
#include "world/Player.h"

// The developers' test hero, a player that walks the scene on its own.
class HeroTest : public Player {
public:
    bool isLeader = false;
};
