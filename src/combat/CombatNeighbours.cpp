#include "combat/CombatNeighbours.h"

bool CombatNeighbours::CameraResettingAngle() {
    const auto& source = Instance().cameraResettingAngle;
    return source && source();
}
