#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {

class BoxCollider2D;

// What a component on a trigger's object hears when another 2D collider starts or stops touching
// the trigger.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

// A box in the plane of its object (x and y of the local frame, centred on `offset`), turned and
// scaled with the object's transform. A trigger reports the colliders that overlap it to the
// trigger handlers on its object, once per frame after the frame's work: enter when an overlap
// begins, exit when it ends (also when the other collider is disabled or its object deactivated; a destroyed
// one goes unreported). Only colliders of active objects take part.
class BoxCollider2D : public Component {
public:
    BoxCollider2D();
    ~BoxCollider2D() override;

    glm::vec2 size{1, 1};
    glm::vec2 offset{0, 0};
    bool isTrigger = false;

    // The four corners in world x and y.
    std::array<glm::vec2, 4> WorldCorners() const;
    bool Overlaps(const BoxCollider2D& other) const;
    // Whether it counts now: enabled and its object active in the scene.
    bool Live() const;

    // Finds the new and ended overlaps of every trigger and tells their handlers (the late frame
    // runs it; tests may call it).
    static void Step();
    static const std::vector<BoxCollider2D*>& All();

private:
    std::vector<Handle<BoxCollider2D>> touching_;
};

}  // namespace host
