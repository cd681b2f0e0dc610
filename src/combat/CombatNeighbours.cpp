#include "combat/CombatNeighbours.h"

bool CombatNeighbours::IsInMyTeam(std::int64_t roleId) {
    const auto& source = Instance().isInMyTeam;
    return source && source(roleId);
}

bool CombatNeighbours::HasMyTeam() {
    const auto& source = Instance().hasMyTeam;
    return source && source();
}

std::optional<bool> CombatNeighbours::IsSameCamp(std::int64_t roleId) {
    const auto& source = Instance().isSameCamp;
    if (!source) return std::nullopt;
    return source(roleId);
}

bool CombatNeighbours::CameraResettingAngle() {
    const auto& source = Instance().cameraResettingAngle;
    return source && source();
}
