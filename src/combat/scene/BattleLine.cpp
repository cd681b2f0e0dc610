/*
 * Keeps one pooled effect stretched between two entities that are known only by their ids. Resolve
 * merely sets a flag; Update looks both ends up again each frame, fetches the effect when it is
 * first needed, then places, turns and scales it. Recycle gives the effect back and clears the
 * flag, so nothing is drawn until Resolve is called again.
 */
#include "combat/scene/BattleLine.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/IEntityChar.h"
#include "combat/scene/ActBatBehavior.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace {

constexpr float kOwnerTime = 10;
constexpr int kPoolCapacity = 3;
// Metres a second the line stretches; a difference within the dead band leaves it as it is.
constexpr float kStretchSpeed = 5;
constexpr float kDeadBand = 0.2f;

// An entity without a transform counts as gone too, which is why Update may use Trans() of both
// ends untested.
IEntityChar* Alive(std::int32_t id) {
    IEntityChar* entity = ActBatSysUtils::GetEntityById(id, false);
    return entity && !entity->IsDirty(true) && entity->Trans() ? entity : nullptr;
}

}  // namespace

void BattleLine::Resolve() { resolved_ = true; }

IEntityChar* BattleLine::from() const {
    return resolved_ ? ActBatSysUtils::GetEntityById(fromId, false) : nullptr;
}

IEntityChar* BattleLine::to() const {
    return resolved_ ? ActBatSysUtils::GetEntityById(toId, false) : nullptr;
}

void BattleLine::Update(float deltaTime) {
    IEntityChar* boss = resolved_ ? Alive(fromId) : nullptr;
    IEntityChar* player = resolved_ ? Alive(toId) : nullptr;
    if (!boss || !player) {
        Recycle();
        return;
    }
    ActBatBehavior* owner = ActBatBehavior::Instance();
    if (!effect) {
        if (!owner) return;
        effect = EffectHelper::GetEffectItem(ActBatBehavior::kHateLineTemplate, owner, kOwnerTime, true,
                                             kPoolCapacity, true, "", 0, 0, 0);
        // The line stays resolved when no effect was to be had, so the next frame asks again.
        if (!effect) return;
    }
    if (!effect->active) effect->Open(EffectCache::kUnlimited, 1);
    if (!effect->go || !effect->active) return;
    host::Transform& line = effect->go->GetTransform();
    const glm::vec3 from = boss->Trans()->Position();
    const glm::vec3 to = player->Trans()->Position();
    line.SetPosition(from);
    if (to != from) line.LookAt(to);
    const float distance = glm::distance(from, to);
    glm::vec3 scale = line.LocalScale();
    const float diff = distance - scale.z;
    if (diff > kDeadBand) {
        // With a scale of 2, a distance of 10 and a frame of 0.1 s the line grows by min(8, 0.5)
        // to 2.5. The min keeps a long frame from overshooting the player.
        scale.z += std::min(diff, deltaTime * kStretchSpeed);
        line.SetLocalScale(scale);
    } else if (diff < -kDeadBand) {
        line.SetLocalScale(glm::vec3(1, 1, distance));
    }
}

void BattleLine::Recycle() {
    if (effect) {
        if (effect->go) effect->go->GetTransform().SetLocalScale(glm::vec3(0, 0, 0));
        EffectHelper::Recycle(effect);
    }
    effect = nullptr;
    resolved_ = false;
}
