/*
 * Moves disc bodies one step at a time and settles their contacts with the parent's box and with
 * sibling bodies. Simulate turns the pending force into velocity, moves the body, clamps it with
 * KeepInside and then calls Collide for the siblings that come later in the parent's child list.
 * Collide changes the positions and velocities of both bodies, so the order of the siblings
 * affects the result.
 */
#include "host/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "host/physics/Container2D.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host {

namespace {

glm::vec2 Plane(const Transform& transform) {
    const glm::vec3& p = transform.LocalPosition();
    return {p.x, p.y};
}

void Place(Transform& transform, const glm::vec2& at) {
    const glm::vec3& p = transform.LocalPosition();
    transform.SetLocalPosition({at.x, at.y, p.z});
}

bool Finite(const glm::vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void Rigidbody2D::AddForce(const glm::vec2& force) {
    // A force that is no number would carry the body off for good: it is no force.
    if (Finite(force)) force_ += force;
}

void Rigidbody2D::FixedUpdate() {
    const Engine* engine = Engine::Current();
    Simulate(static_cast<float>(engine ? engine->Time().fixedDeltaTime : 0.02));
}

void Rigidbody2D::Simulate(float seconds) {
    // Written as !(seconds > 0) so that NaN is refused too. A body that is not active returns
    // before force_ is cleared, so its pending force waits for its next real step.
    if (!IsActiveAndEnabled() || !(seconds > 0)) return;
    // A body whose mass is 0 or less ignores forces but still moves by its velocity.
    if (mass > 0) velocity += force_ / mass * seconds;
    force_ = {0, 0};
    // Without the floor at 0, a drag of 60 over a step of 0.02 would give a factor of -0.2 and
    // turn the body around.
    velocity *= std::max(0.0f, 1.0f - linearDrag * seconds);
    if (!Finite(velocity)) velocity = {0, 0};
    Place(GetTransform(), Plane(GetTransform()) + velocity * seconds);
    KeepInside();
    // Each pair once: the body met first among the siblings settles it.
    GameObject* parent = GetGameObject().Parent();
    if (!parent) return;
    bool after = false;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        GameObject& sibling = parent->GetChild(i);
        if (&sibling == &GetGameObject()) {
            after = true;
            continue;
        }
        if (!after) continue;
        if (Rigidbody2D* other = sibling.GetComponent<Rigidbody2D>(); other && other->IsActiveAndEnabled())
            Collide(*other);
    }
}

void Rigidbody2D::KeepInside() {
    GameObject* parent = GetGameObject().Parent();
    const Container2D* box = parent ? parent->GetComponent<Container2D>() : nullptr;
    if (!box || !box->IsEnabled()) return;
    glm::vec2 p = Plane(GetTransform());
    for (int axis = 0; axis < 2; ++axis) {
        // The farthest the centre may lie from the parent's origin: size 10 and radius 0.5 give
        // 4.5. A disc wider than the box gets 0 and is held in the middle.
        const float half = std::max(0.0f, box->size[axis] / 2 - radius);
        if (p[axis] < -half) {
            p[axis] = -half;
            // The absolute value points the velocity inward whatever its sign was, so a body
            // already heading back is not turned into the wall again.
            velocity[axis] = std::abs(velocity[axis]) * bounciness;
        } else if (p[axis] > half) {
            p[axis] = half;
            velocity[axis] = -std::abs(velocity[axis]) * bounciness;
        }
    }
    Place(GetTransform(), p);
}

void Rigidbody2D::Collide(Rigidbody2D& other) {
    const glm::vec2 a = Plane(GetTransform());
    const glm::vec2 b = Plane(other.GetTransform());
    const float reach = radius + other.radius;
    const glm::vec2 apart = b - a;
    const float distance = glm::length(apart);
    if (!(distance < reach)) return;
    // Two discs on one spot part along x.
    const glm::vec2 normal = distance > 1e-6f ? apart / distance : glm::vec2{1, 0};
    const float ma = mass > 0 ? mass : 1, mb = other.mass > 0 ? other.mass : 1;
    const float overlap = reach - distance;
    // Each body moves by the other's share of the mass: with masses 1 and 3 and an overlap of 0.4,
    // this one moves 0.3 and the other 0.1.
    Place(GetTransform(), a - normal * overlap * (mb / (ma + mb)));
    Place(other.GetTransform(), b + normal * overlap * (ma / (ma + mb)));
    // Parting may have pushed a body through a wall. The clamp can flip a velocity, so the closing
    // speed is taken after it.
    KeepInside();
    other.KeepInside();
    const float closing = glm::dot(velocity - other.velocity, normal);
    // Bodies already moving apart get no impulse, which would pull them back together.
    if (closing <= 0) return;
    const float restitution = std::min(bounciness, other.bounciness);
    const float impulse = (1 + restitution) * closing / (1 / ma + 1 / mb);
    velocity -= normal * (impulse / ma);
    other.velocity += normal * (impulse / mb);
}

}  // namespace host
