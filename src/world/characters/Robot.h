#pragma once

#include "core/records/RobotPo.h"
#include "world/characters/Player.h"

// A robot player: a player-shaped character the server or the client drives from a robot row. It
// behaves as a player and stands on a ground shadow of its own.
class Robot : public Player {
public:
    // The robot table's row the robot was built from.
    RobotPo robotPo;

protected:
    void Start() override;
};
