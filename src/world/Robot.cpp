/*
 * Starts a robot as a player, then adds its shadow.
 */
#include "world/Robot.h"

void Robot::Start() {
    Player::Start();
    addRoleShadow();
}
