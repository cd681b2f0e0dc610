#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"

// Carries its object to a point in a straight line at a fixed speed, then takes an end heading and
// calls back once. Disabled while idle.
class MovableComp : public host::Component {
public:
    std::function<void()> onMoveEnd;
    glm::vec3 targetPoint{0, 0, 0};
    bool isMove = false;
    float moveSpeed = 1;
    float endDirect = -1;  // heading on arrival; -1 keeps the rotation
    float totalTime = 0;
    float time = 0;
    glm::vec3 direct{0, 0, 0};

    // A new move from where the object stands (replacing a running one and its unfired callback).
    // With isForward the object turns to face the target at its own height over `duration`.
    void moveTo(const glm::vec3& target, float pmoveSpeed, float endDirection,
                std::function<void()> onMoveEndCallback, bool isForward = false, float duration = 0.3f);
    void stop();
    // One frame of the move (Update calls it with the frame's time).
    void Advance(float seconds);

protected:
    void Update() override;
};
