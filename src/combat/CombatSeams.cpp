/*
 * Passes the camera question on to the shared instance's installed entry.
 */
#include "combat/CombatSeams.h"

bool CombatSeams::CameraResettingAngle() { return Instance().cameraResettingAngle(); }
