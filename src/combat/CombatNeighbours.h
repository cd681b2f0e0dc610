#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// What action combat asks of the services beside it that it may not include (the team, the camp
// battle, the camera). Start-up installs their answers; an entry nobody installed answers as if
// the service were not there.
struct CombatNeighbours {
    // The team service: whether the role is a member of the hero's team, and whether the hero is in
    // a team at all.
    std::function<bool(std::int64_t roleId)> isInMyTeam;
    std::function<bool()> hasMyTeam;
    // The camp-battle service's answer for a role; absent while that service is not registered.
    std::function<bool(std::int64_t roleId)> isSameCamp;
    // The orbit camera is turning back to its rest angle (no camera effect then).
    std::function<bool()> cameraResettingAngle;

    static CombatNeighbours& Get();
    static void ResetForTests();

    static bool TeamServiceExists() { return static_cast<bool>(Get().isInMyTeam); }
    static bool IsInMyTeam(std::int64_t roleId);
    static bool HasMyTeam();
    static std::optional<bool> IsSameCamp(std::int64_t roleId);
    static bool CameraResettingAngle();
};
