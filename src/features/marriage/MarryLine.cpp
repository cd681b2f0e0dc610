/*
 * Keeps an effect stretched between two scene objects. Init stores the ends; Update then fetches
 * the shared effect when there is none, places it at the first end, turns it to the second and
 * adjusts its length. When an end is lost, recycle returns the effect and clears both ends, and
 * the line rests until the next Init.
 */
#include "features/marriage/MarryLine.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "base/singleton/TestReset.h"
#include "combat/effect/EffectHelper.h"
#include "combat/scene/ActBatBehavior.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "world/FrameClock.h"

namespace {

constexpr float kOwnerTime = 10;
constexpr int kPoolCapacity = 3;
// The line reaches toward the partner at this many metres per set-up frame time; a difference
// within the dead band leaves it as it is.
constexpr float kStretchSpeed = 5;
constexpr float kDeadBand = 0.2f;

// The initializer files the reset function when the program loads; the value itself is not read.
[[maybe_unused]] const bool kMarryLineResetFiled = TestReset::File(&MarryLine::ResetForTests);

}  // namespace

void MarryLine::Init(host::Transform& from, host::Transform& to) {
    m_from = &from.GetGameObject();
    m_to = &to.GetGameObject();
    // Taken once, so the growth step stays the same for each Update, whatever later frames take.
    deltaTime = FrameClock::Delta();
}

void MarryLine::Update() {
    if (!m_from || !m_to) {
        if (effect || m_from || m_to) recycle();
        return;
    }
    if (!effect) {
        ActBatBehavior* owner = ActBatBehavior::Instance();
        // Without an owner no effect is requested; the next Update tries again.
        if (!owner) return;
        effect = EffectHelper::GetEffectItem(kEffectPath, owner, kOwnerTime, true, kPoolCapacity, true, "", 0,
                                             0, 0);
        if (!effect) return;
    }
    if (!effect->active) effect->Open(EffectCache::kUnlimited, 1);
    if (!effect->go || !effect->active) return;
    host::Transform& line = effect->go->GetTransform();
    const glm::vec3 from = m_from->GetTransform().Position();
    const glm::vec3 to = m_to->GetTransform().Position();
    line.SetPosition(from);
    // Two equal points give no direction to look in, so the last rotation is kept.
    if (to != from) line.LookAt(to);
    const float dist = glm::distance(from, to);
    glm::vec3 scale = line.LocalScale();
    const float gap = dist - scale.z;
    if (gap > kDeadBand) {
        // The z scale serves as the length. With a frame time of 0.02 a step is at most 5 * 0.02 =
        // 0.1; the minimum keeps the line from growing past the partner.
        scale.z += std::min(gap, kStretchSpeed * deltaTime);
        line.SetLocalScale(scale);
    } else if (gap < -kDeadBand) {
        // Shrinking happens in one step, so the line does not reach beyond a partner who came
        // closer.
        line.SetLocalScale(glm::vec3(1, 1, dist));
    }
}

void MarryLine::recycle() {
    if (effect) {
        if (effect->go) effect->go->GetTransform().SetLocalScale(glm::vec3(0, 0, 0));
        EffectHelper::Recycle(effect);
    }
    // The slot is shared by the class, so it must not keep pointing to an effect that went back to
    // the pool.
    effect = nullptr;
    m_from.Reset();
    m_to.Reset();
}

void MarryLine::OnDestroy() {
    // A line that has already let go of its ends leaves the shared effect alone, since another
    // line may be using it.
    if (m_from || m_to) recycle();
}

void MarryLine::ResetForTests() { effect = nullptr; }
