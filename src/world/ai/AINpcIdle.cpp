/*
 * Compares the distance on x and z, so height does not count, with the same limit the hero uses.
 * An npc exactly at the limit stays idle, and a missing or destroyed master changes nothing.
 */
#include "world/ai/AINpcIdle.h"

#include "host/scene/Transform.h"
#include "util/math/MapUtil.h"
#include "world/ai/AIPlayerFollowCaptain.h"
#include "world/characters/NPC.h"

AINpcIdle::AINpcIdle(Character& me) : _me(dynamic_cast<NPC*>(&me)) {}

float AINpcIdle::followDistance() { return AIPlayerFollowCaptain::followDistance(); }

void AINpcIdle::update() {
    if (!_me) return;
    const Character* master = _me->master.Get();
    if (!master || master->hasDestroyed || !_me->aiFms) return;
    const glm::vec3 a = _me->Trans().Position();
    const glm::vec3 b = master->Trans().Position();
    if (MapUtil::getRange(a.x, a.z, b.x, b.z) > followDistance())
        _me->aiFms->changeStatus(AIStatusType::AI_NPC_FOLLOW, false);
}
