/*
 * Moves a server bullet between two messages and fits its flight to the ground. letBulletFly and
 * letBulletAround are the per-frame steps; each acts only while its own flag is set and stop is
 * not, and writes curPos before it places the effect. The ServerBulletGround functions combine a
 * ray down to the floor with navigation queries, and keep the given point when the floor is
 * missing or not reachable.
 */
#include "combat/scene/ServerBullet.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "combat/effect/EffectCache.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/IEntityChar.h"
#include "combat/scene/ServerBulletGround.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"

namespace {

// Floor probes start this far above the point and reach twice as far down.
constexpr float kProbeLift = 10;
// Starting 10 above, the probe covers 10 above to 10 below: for a point at height 3 it finds
// floors between 13 and -7.
constexpr float kProbeLength = 20;
constexpr std::uint32_t kFloorMask = 256;

std::optional<glm::vec3> FloorUnder(const glm::vec3& point) {
    const auto hit = host::Physics::Raycast(point + glm::vec3(0, kProbeLift, 0), glm::vec3(0, -1, 0),
                                            kProbeLength, kFloorMask);
    if (!hit) return std::nullopt;
    return hit->point;
}

// Without an active mesh the count is 0, and the callers then take the floor point.
std::size_t PathCorners(const glm::vec3& from, const glm::vec3& to) {
    const host::NavMesh* mesh = host::NavMesh::Active();
    if (!mesh) return 0;
    host::NavMeshPath path;
    mesh->CalculatePath(from, to, path);
    return path.Corners().size();
}

// A navigation line from one point to the other that meets no border.
bool ClearLine(const glm::vec3& from, const glm::vec3& to) {
    const host::NavMesh* mesh = host::NavMesh::Active();
    // Without a mesh no way counts as clear, so a bullet that carries nobody keeps its target as
    // given.
    if (!mesh) return false;
    host::NavMeshHit hit;
    return !mesh->Raycast(from, to, hit);
}

}  // namespace

namespace ServerBulletGround {

glm::vec3 SnapTarget(const glm::vec3& source, const glm::vec3& target, bool driveCaster) {
    const std::optional<glm::vec3> floor = FloorUnder(target);
    if (!floor) return target;
    if (driveCaster) return PathCorners(source, target) <= 1 ? *floor : target;
    return ClearLine(source, *floor) ? *floor : target;
}

glm::vec3 SnapEnd(const glm::vec3& casterSrvPos, const glm::vec3& end) {
    const std::optional<glm::vec3> floor = FloorUnder(end);
    if (!floor) return end;
    if (PathCorners(casterSrvPos, end) < 2 || ClearLine(casterSrvPos, *floor)) return *floor;
    return end;
}

glm::vec3 LookEuler(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length also ends here.
    if (!(length > 0)) return glm::vec3(0, 0, 0);
    const glm::vec3 unit = direction / length;
    // Rounding can push a unit component just past 1, where asin would give NaN. The sign is
    // turned because looking up is a negative pitch: straight up gives -90.
    const float pitch = -glm::degrees(std::asin(glm::clamp(unit.y, -1.0f, 1.0f)));
    const float yaw = host::DirectionToHeading(unit);
    return host::RotationToEuler(host::EulerToRotation(glm::vec3(pitch, yaw, 0)));
}

}  // namespace ServerBulletGround

void ServerBullet::letBulletFly(float deltaTime) {
    if (!startletBulletFly || stop) return;
    curPos += startletBulletFlyPos * deltaTime;
    if (effect && effect->go) effect->go->GetTransform().SetPosition(curPos);
}

void ServerBullet::letBulletAround(float deltaTime) {
    if (!startletBulletAround || stop) return;
    std::optional<glm::vec3> centre;
    if (c != -1) {
        IEntityChar* entity = ActBatSysUtils::GetEntityById(c, false);
        host::Transform* at = entity ? entity->Trans() : nullptr;
        // Once the transform has been seen and is then lost, neither branch sets a centre, and the
        // bullet stays at its last place.
        if (at) {
            showSuccess = true;
            centre = at->Position();
            centreSrvPos = entity->SrvPos();
        } else if (!showSuccess) {
            // Never seen: the server's word for where it stands.
            centre = entity ? entity->SrvPos() : centreSrvPos;
        }
    }
    // The angle points from the centre to the bullet: at yaw 0, with radius 2 and a centre of (10,
    // 0, 5), the bullet is at (10, 0, 7).
    if (centre) curPos = *centre + host::EulerToRotation(curDir) * glm::vec3(0, 0, 1) * radius;
    if (effect) {
        if (!effect->active) effect->Open(EffectCache::kUnlimited, 1);
        if (effect->go) effect->go->GetTransform().SetPosition(curPos);
    }
    // Advanced after the placement, so the first frame shows the start angle itself. At 90 degrees
    // a second a frame of 0.1 s adds 9.
    curDir.y += angleSpeed * deltaTime;
}
