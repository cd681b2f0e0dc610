#include "combat/CombatNeighbours.h"

#include "base/singleton/TestReset.h"

namespace {
[[maybe_unused]] const bool kResetFiled = TestReset::File(&CombatNeighbours::ResetForTests);
}  // namespace

CombatNeighbours& CombatNeighbours::Get() {
    static CombatNeighbours neighbours;
    return neighbours;
}

void CombatNeighbours::ResetForTests() { Get() = CombatNeighbours{}; }

bool CombatNeighbours::IsInMyTeam(std::int64_t roleId) {
    const auto& source = Get().isInMyTeam;
    return source && source(roleId);
}

bool CombatNeighbours::HasMyTeam() {
    const auto& source = Get().hasMyTeam;
    return source && source();
}

std::optional<bool> CombatNeighbours::IsSameCamp(std::int64_t roleId) {
    const auto& source = Get().isSameCamp;
    if (!source) return std::nullopt;
    return source(roleId);
}

bool CombatNeighbours::CameraResettingAngle() {
    const auto& source = Get().cameraResettingAngle;
    return source && source();
}
