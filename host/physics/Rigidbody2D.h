#pragma once

#include <glm/vec2.hpp>

#include "host/scene/Component.h"

namespace host {

// A body that moves in its parent's plane (x and y of its local position) as a disc of `radius`
// in the parent's units. Each fixed step it takes the force added since the last one (the change
// of velocity is force / mass times the step), loses `linearDrag` of its velocity per second,
// moves, bounces off the walls of its parent's Container2D and off the other bodies among its
// siblings, losing what `bounciness` does not give back. Only bodies of active objects move.
class Rigidbody2D : public Component {
public:
    float mass = 1;
    float radius = 0.5f;
    float linearDrag = 0;
    float bounciness = 1;
    glm::vec2 velocity{0, 0};

    // Applied on the next fixed step, then gone.
    void AddForce(const glm::vec2& force);
    const glm::vec2& PendingForce() const { return force_; }

    // One step of `seconds` (the fixed step runs it; tests may call it).
    void Simulate(float seconds);

protected:
    void FixedUpdate() override;

private:
    void KeepInside();
    void Collide(Rigidbody2D& other);

    glm::vec2 force_{0, 0};
};

}  // namespace host
