#pragma once

#include "core/records/RobotPo.h"
#include "world/Character.h"

// Players, and the kinds that look like players: robots, the hero and the test hero. Their own
// behaviour (weapons, mounts, jumps, the hero's reports and paths) comes with their classes.
class Player : public Character {
public:
    // The current jump of the chain: 0 on the ground, 1 to 4 in the air.
    int jumpNum = 0;

protected:
    bool isPlayerClass() const override { return true; }
};

class Robot : public Player {
public:
    // The robot table's row the robot was built from.
    RobotPo robotPo;
};

class Hero : public Player {};

class HeroTest : public Player {
public:
    bool isLeader = false;
};
