/*
 * Walks an NPC through its list of points from front to back and ends it after the last. Each
 * Update starts a run to the front point unless one is under way, and drops that point on arrival.
 * When the list runs empty, arriveDestination uses taskID to move the quest on and then disposes
 * the NPC.
 */
#include "world/characters/PatrolNPC.h"

#include <glm/geometric.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "util/string/StringUtil.h"
#include "world/FrameClock.h"
#include "world/NpcSeams.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// The arrival test runs on every third frame.
constexpr int kArriveFrames = 3;

}  // namespace

void PatrolNPC::loadPath() { listPath = StringUtil::parsePath(monsterPo.guidanceParm); }

void PatrolNPC::Update() {
    NPC::Update();
    if (hasDestroyed) return;
    updateMove();
}

void PatrolNPC::updateMove() {
    if (!listPath || listPath->empty()) return;
    const glm::vec3 target = listPath->front();
    if (!moving) {
        runToPoint(target, false, 0);
        moving = true;
    }
    // Both tests must hold on the same frame: an NPC that comes within range on frame 7 has its
    // point dropped on frame 9.
    if (isArrivePoint(target) && FrameClock::FrameCount() % kArriveFrames == 0) {
        listPath->erase(listPath->begin());
        moving = false;
        if (listPath->empty()) arriveDestination();
    }
}

bool PatrolNPC::isArrivePoint(const glm::vec3& point) const {
    return glm::length(Trans().Position() - point) <= ArriveDistance;
}

void PatrolNPC::arriveDestination() {
    if (taskID != 0) {
        const NpcSeams& sources = NpcSeams::Instance();
        sources.move2NextTriggerAndExecute(taskID);
    }
    if (monsterPo.id != 0) SceneObjectFactory::delPatroling(monsterPo.id, taskID);
    dispose();
}

void PatrolNPC::OnDestroy() {
    NPC::OnDestroy();
    if (taskID == 0) return;
    const NpcSeams& sources = NpcSeams::Instance();
    sources.deleteFinishCondition(taskID);
}
