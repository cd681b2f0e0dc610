/*
 * Steers the head by moving a goal and letting the animator's IK pass follow it. Starting or
 * resuming a look sets lookPos and enables the component; each pass of layer 1 then moves startPos
 * closer and hands it to the animator. Stopping clears the remembered goal.
 */
#include "world/movement/LookAtCameraIK.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"

namespace {

// The character the model stands under (the model itself without a parent).
host::Transform& Owner(const host::Component& component) {
    host::GameObject* parent = component.GetGameObject().Parent();
    return parent ? parent->GetTransform() : component.GetTransform();
}

}  // namespace

void LookAtCameraIK::Start() {
    animator = GetGameObject().GetComponent<host::Animator>();
    // The head turns in the pass of layer 1: the animator runs it from now on.
    if (animator && std::find(animator->ikPassLayers.begin(), animator->ikPassLayers.end(), 1) ==
                        animator->ikPassLayers.end())
        animator->ikPassLayers.push_back(1);
}

glm::vec3 LookAtCameraIK::asidePoint() const {
    const host::Transform& owner = Owner(*this);
    const float yaw = host::RotationToHeading(owner.Rotation());
    return owner.Position() + host::HeadingToDirection(yaw + AsideYaw) * FrontDistance +
           glm::vec3(0, AsideHeight, 0);
}

void LookAtCameraIK::startLookAtIK(const glm::vec3& point) {
    const host::Transform& owner = Owner(*this);
    const float yaw = host::RotationToHeading(owner.Rotation());
    const glm::vec3 front = owner.Position() + host::HeadingToDirection(yaw) * FrontDistance;
    // Measured on the plane from the spot ahead, not from the character: straight ahead 4.3 m is
    // still in reach, straight behind just 0.3 m.
    if (glm::length(glm::vec2(point.x - front.x, point.z - front.z)) > Reach) {
        if (lookState == 1) resumeLookAtIK();
        return;
    }
    lookState = 1;
    // A zero tempPos means no goal since the last stop, so the turn begins from the side;
    // otherwise it begins at the previous goal.
    startPos = tempPos != glm::vec3(0, 0, 0) ? tempPos : asidePoint();
    lookPos = tempPos = point;
    SetEnabled(true);
}

void LookAtCameraIK::resumeLookAtIK() {
    lookState = 2;
    lookPos = tempPos = asidePoint();
    SetEnabled(true);
}

void LookAtCameraIK::stopLookAtIK() {
    lookState = 0;
    tempPos = glm::vec3(0, 0, 0);
    SetEnabled(false);
}

void LookAtCameraIK::OnAnimatorIK(int layerIndex) {
    if (layerIndex != 1 || lookState == 0 || !animator) return;
    // Each pass leaves 90% of the gap, so about 35% remains after ten passes.
    startPos += (lookPos - startPos) * Ease;
    animator->SetLookAtPosition(startPos);
    animator->SetLookAtWeight(weight, bodyWeight, headWeight, eyesWeight, clampWeight);
}
