/*
 * Keeps a robot follower near its master by horizontal distance. Each update first drops to idle
 * if the master is gone, then picks one of three bands: teleport to the formation slot, run to it,
 * or idle when near. The follow distance is shared with AINpcIdle, which starts this status.
 */
#include "world/AINpcFollow.h"

#include <glm/geometric.hpp>

#include "host/nav/NavMeshAgent.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "world/AINpcIdle.h"
#include "world/NPC.h"

namespace {

// Follower world ids count from here.
constexpr int kFollowerBase = 30000;
constexpr float kSlotSide = 1.0f;
constexpr float kSlotBehind = 1.0f;

float Planar(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

glm::vec3 AINpcFollow::formationSlot(const Character& master, int index) {
    const float heading = host::RotationToHeading(master.Trans().Rotation());
    // Index 0 gives +1, 1 gives -1, 2 gives +2 and 3 gives -2, so each pair stands one step wider.
    const float side = (index % 2 == 0 ? 1.0f : -1.0f) * kSlotSide * static_cast<float>(index / 2 + 1);
    return master.Trans().Position() + host::HeadingToDirection(heading + 90) * side -
           host::HeadingToDirection(heading) * kSlotBehind;
}

void AINpcFollow::update() {
    Character* master = _me.master.Get();
    if (!_me.aiFms) return;
    if (!master || master->hasDestroyed) {
        _me.aiFms->changeStatus(AIStatusType::AI_NPC_IDLE, false);
        return;
    }
    _me.setSpeed(master->moveSpeed);
    const float distance = Planar(_me.Trans().Position(), master->Trans().Position());
    // Id 30003 gives index 3; a follower without data, or with an id below the base, takes slot 0.
    const int index = _me.characterVo ? _me.characterVo->id - kFollowerBase : 0;
    const glm::vec3 slot = formationSlot(*master, index < 0 ? 0 : index);
    if (distance > FarDistance) {
        _me.runStop(false);
        if (_me.navMeshAgent && _me.navMeshAgent->IsEnabled()) {
            _me.navMeshAgent->Warp(slot);
        } else {
            _me.Trans().SetPosition(slot);
        }
        return;
    }
    if (distance > AINpcIdle::followDistance()) {
        _me.runToPoint(slot, false, 0);
        return;
    }
    // Between the near and follow distances nothing is changed, so a run already under way goes
    // on.
    if (distance <= NearDistance) _me.aiFms->changeStatus(AIStatusType::AI_NPC_IDLE, false);
}
