/*
 * Watches the horizontal gap to the master and hands over to following once it exceeds the follow
 * distance.
 */
#include "world/AINpcIdle.h"

#include <glm/geometric.hpp>

#include "host/scene/Transform.h"
#include "world/AIPlayerIdle.h"
#include "world/NPC.h"

void AINpcIdle::update() {
    const Character* master = _me.master.Get();
    // Without a live master it stays idle, the status AINpcFollow also falls back to in that case.
    if (!master || master->hasDestroyed || !_me.aiFms) return;
    const glm::vec3 a = _me.Trans().Position();
    const glm::vec3 b = master->Trans().Position();
    if (glm::length(glm::vec2(a.x - b.x, a.z - b.z)) > followDistance())
        _me.aiFms->changeStatus(AIStatusType::AI_NPC_FOLLOW, false);
}

// The same distance the hero follows its captain by.
float AINpcIdle::followDistance() { return AIPlayerIdle::followDistance(); }
