#pragma once

#include <cstdint>
#include <optional>

#include "core/seam/Seam.h"

// What action combat asks of the services beside it that it may not include (the team, the camp
// battle, the camera). Start-up installs their answers; an entry nobody installed answers as if
// the service were not there.
struct CombatNeighbours : SeamOwner<CombatNeighbours> {
    // The team service: whether the role is a member of the hero's team, and whether the hero is in
    // a team at all.
    Seam<bool(std::int64_t roleId)> isInMyTeam{this, "isInMyTeam", Provider::Team};
    Seam<bool()> hasMyTeam{this, "hasMyTeam", Provider::Team};
    // The camp-battle service's answer for a role; absent while that service is not registered.
    Seam<bool(std::int64_t roleId)> isSameCamp{this, "isSameCamp", Provider::Battle};
    // The orbit camera is turning back to its rest angle (no camera effect then).
    Seam<bool()> cameraResettingAngle{this, "cameraResettingAngle", Provider::OrbitCamera};

    static bool TeamServiceExists() { return static_cast<bool>(Instance().isInMyTeam); }
    static bool IsInMyTeam(std::int64_t roleId);
    static bool HasMyTeam();
    static std::optional<bool> IsSameCamp(std::int64_t roleId);
    static bool CameraResettingAngle();
};
