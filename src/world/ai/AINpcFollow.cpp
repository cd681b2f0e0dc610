/*
 * Each update picks one of four outcomes from the flat distance to the master: a jump to its side,
 * idling, leaving the present walk alone, or a new path to the npc's slot. Points are dropped onto
 * the ground by ray first, and a zero vector means no ground was found, so the next update tries
 * again.
 */
#include "world/ai/AINpcFollow.h"

#include "host/nav/NavMeshAgent.h"
#include "host/scene/Transform.h"
#include "util/math/MapUtil.h"
#include "world/ai/AINpcIdle.h"
#include "world/characters/NPC.h"

namespace {

// The ground under a point is looked for from this height.
constexpr float kProbeHeight = 150;
// A npc put back stands this short of its master.
constexpr float kPlacedShort = 1;

glm::vec3 Above(const glm::vec3& point) { return {point.x, kProbeHeight, point.z}; }

}  // namespace

AINpcFollow::AINpcFollow(Character& me) : _me(dynamic_cast<NPC*>(&me)) {}

void AINpcFollow::update() {
    if (!_me || !_me->aiFms) return;
    Character* master = _me->master.Get();
    if (!master || master->hasDestroyed) {
        _me->aiFms->changeStatus(AIStatusType::AI_NPC_IDLE, false);
        return;
    }
    _me->moveSpeed = master->moveSpeed;
    const glm::vec3 here = _me->Trans().Position();
    const glm::vec3 there = master->Trans().Position();
    const double distance = MapUtil::getRange(here.x, here.z, there.x, there.z);
    if (distance > FarDistance) {
        // The old walk ends first, or it would go on from the new place.
        _me->runStop(false);
        const glm::vec3 ground =
            _me->getTargetPosByRay(Above(MapUtil::getNearVector(here, there, kPlacedShort)));
        if (ground == glm::vec3(0, 0, 0)) return;
        if (_me->navMeshAgent && _me->navMeshAgent->IsEnabled()) {
            _me->navMeshAgent->Warp(ground);
        } else {
            _me->Trans().SetPosition(ground);
        }
        return;
    }
    if (distance <= NearDistance) {
        _me->aiFms->changeStatus(AIStatusType::AI_NPC_IDLE, false);
        return;
    }
    // With a follow distance of 3, an npc at 2.5 keeps the path it has and gets no new one.
    if (distance <= AINpcIdle::followDistance()) return;
    const int slot = _me->characterVo ? _me->characterVo->treasureIndex : 0;
    const glm::vec3 ground =
        _me->getTargetPosByRay(Above(MapUtil::getAnglePosByIndex(here, there, slot, SlotRange)));
    if (ground != glm::vec3(0, 0, 0)) _me->findRoad(ground, 0);
}
