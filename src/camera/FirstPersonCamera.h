#pragma once

#include <glm/vec2.hpp>

#include "host/scene/Component.h"

// A free look for scenes that carry one: pointer movement turns the object it sits on, the yaw
// freely, the pitch within its limits. (The platform has no rigid bodies, so there is no body's
// rotation to freeze at start.)
class FirstPersonCamera : public host::Component {
public:
    float sensitivityX = 10;
    float sensitivityY = 10;
    float minimumY = -60;
    float maximumY = 60;
    // The pitch gathered so far.
    float rotationY = 0;

protected:
    void Update() override;

private:
    glm::vec2 lastPointer_{0, 0};
    bool pointerKnown_ = false;
};
