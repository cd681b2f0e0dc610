/*
 * Passes the camera question on to the shared instance's installed entry.
 */
#include "combat/CombatNeighbours.h"

bool CombatNeighbours::CameraResettingAngle() { return Instance().cameraResettingAngle(); }
