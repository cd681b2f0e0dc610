/*
 * Turns the dial by a fixed step each frame while the pointer callbacks keep isPressing set, then
 * tests the angle read back from the transform. Reaching the target clears the flag, stops the
 * image taking raycasts and only then calls OnComplete.
 */
#include "features/quests/games/NeigongCircle.h"

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

void NeigongCircle::Awake() {
    mRect = GetGameObject().GetComponent<host::RectTransform>();
    mImg = GetGameObject().GetComponent<host::Image>();
}

void NeigongCircle::OnPointerDown(host::PointerEventData&) { isPressing = true; }

void NeigongCircle::OnPointerUp(host::PointerEventData&) { isPressing = false; }

float NeigongCircle::Angle() const { return GetTransform().LocalEulerAngles().z; }

void NeigongCircle::ResetRotation() { GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0)); }

void NeigongCircle::Update() {
    if (!isPressing) return;
    host::Transform& transform = GetTransform();
    transform.SetLocalRotation(host::EulerToRotation(glm::vec3(0, 0, Angle() + rotationSpeed)));
    // With rotationZ at 120 the test passes from about 119.999, so a read-back of 119.9995
    // completes.
    if (Angle() < static_cast<float>(rotationZ) - kAngleSlack) return;
    isPressing = false;
    if (host::Image* picture = mImg.Get()) picture->raycastTarget = false;
    if (OnComplete) OnComplete();
}
