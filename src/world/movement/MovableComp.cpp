#include "world/movement/MovableComp.h"

#include <glm/geometric.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "world/FrameClock.h"

void MovableComp::moveTo(const glm::vec3& target, float pmoveSpeed, float endDirection,
                         std::function<void()> onMoveEndCallback, bool isForward, float duration) {
    SetEnabled(true);
    isMove = true;
    targetPoint = target;
    moveSpeed = pmoveSpeed;
    endDirect = endDirection;
    onMoveEnd = std::move(onMoveEndCallback);
    const glm::vec3 from = GetTransform().Position();
    const float distance = glm::length(target - from);
    direct = distance > 0 ? (target - from) / distance : glm::vec3(0, 0, 0);
    // A speed of 0 or less never arrives by walking: arrive on the next frame instead of never.
    totalTime = moveSpeed > 0 ? distance / moveSpeed : 0;
    time = 0;
    if (isForward) {
        const glm::vec3 flat(target.x - from.x, 0, target.z - from.z);
        if (glm::length(flat) > 0) {
            const glm::vec3 euler = GetTransform().EulerAngles();
            host::TweenManager::Instance().Start(host::Tweens::Rotate(
                GetTransform(), glm::vec3(euler.x, host::DirectionToHeading(flat), euler.z), duration));
        }
    }
}

void MovableComp::stop() {
    isMove = false;
    targetPoint = glm::vec3(0, 0, 0);
    moveSpeed = 1;
    endDirect = -1;
    onMoveEnd = nullptr;
    SetEnabled(false);
}

// The smoothed frame time: a move keeps its pace over an uneven frame.
void MovableComp::Update() { Advance(FrameClock::SmoothDelta()); }

void MovableComp::Advance(float seconds) {
    if (!isMove) return;
    host::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + direct * moveSpeed * seconds);
    time += seconds;
    if (time < totalTime) return;
    transform.SetPosition(targetPoint);
    // Upright: a tilt taken on the way does not outlast the move.
    if (endDirect != -1) transform.SetEulerAngles(glm::vec3(0, endDirect, 0));
    // Stopped before the callback runs, so that a callback which starts the next move keeps it.
    auto callback = std::move(onMoveEnd);
    stop();
    if (callback) callback();
}
