#pragma once

#include "core/records/RobotPo.h"
#include "world/Player.h"
#include "world/Robot.h"

// A robot player: a player-shaped character the server or the client drives from a robot row.
class Robot : public Player {
public:
    // The robot table's row the robot was built from.
    RobotPo robotPo;
};
