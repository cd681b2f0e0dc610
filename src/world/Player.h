#pragma once

#include "core/records/RobotPo.h"
#include "world/Character.h"

// Players, and the kinds that look like players: robots, the hero and the test hero. Their own
// behaviour (weapons, mounts, jumps, the hero's reports and paths) comes with their classes.
class Player : public Character {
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
