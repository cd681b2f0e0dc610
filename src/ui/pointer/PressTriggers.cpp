/*
 * Implements buttons that react while held. PressTrigger records the time of the press and calls
 * the Pressed and Released hooks, in which subclasses scale or move the button, while its Update
 * raises the long-press event. RepeatPressEventTrigger stands apart and keeps its own timer.
 */
#include "ui/pointer/PressTriggers.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

void ScaleOwn(host::Component& component, float scale) {
    component.GetTransform().SetLocalScale(glm::vec3(scale));
}

// Sets an absolute scale, so a child laid out at another scale ends at 1 after release.
void ScaleChildren(host::Component& component, float scale) {
    host::GameObject& object = component.GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        object.GetChild(i).GetTransform().SetLocalScale(glm::vec3(scale));
    }
}

void MoveTo(host::Component& component, const glm::vec2& position) {
    host::Transform& transform = component.GetTransform();
    const glm::vec3 at = transform.LocalPosition();
    transform.SetLocalPosition({position.x, position.y, at.z});
}

}  // namespace

float PressTrigger::FrameTime() { return static_cast<float>(host::Engine::Require().Time().time); }

void PressTrigger::OnPointerDown(host::PointerEventData&) {
    timePressStarted = FrameTime();
    isPointerDown = true;
    Pressed();
}

void PressTrigger::OnPointerUp(host::PointerEventData&) {
    isPointerDown = false;
    Released();
}

// Released is not called here, so a pressed look stays until OnPointerUp arrives.
void PressTrigger::OnPointerExit(host::PointerEventData&) { isPointerDown = false; }

void PressTrigger::Update() {
    if (isPointerDown && FrameTime() - timePressStarted > durationThreshold) onLongPress.Invoke();
}

void OwnScalePressTrigger::Pressed() { ScaleOwn(*this, pressedScale_); }

void OwnScalePressTrigger::Released() {
    ReleaseEvent().Invoke();
    ScaleOwn(*this, 1);
}

void ButtonPressEventTrigger::Pressed() { ScaleChildren(*this, 0.9f); }

void ButtonPressEventTrigger::Released() {
    onLongPress.Invoke();
    ScaleChildren(*this, 1);
}

// The rest position is read once; every press offsets from it, so presses do not add up.
void BtnInCornerPress::Awake() {
    const glm::vec3 at = GetTransform().LocalPosition();
    startPos = {at.x, at.y};
}

void BtnInCornerPress::Pressed() {
    static const glm::vec2 kDirections[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    // The default corner 0 means no movement. With corner 3 and moves of 2, the offset is (2, -2).
    if (corner < 1 || corner > 4) return;
    const glm::vec2 direction = kDirections[corner - 1];
    MoveTo(*this, startPos + glm::vec2(direction.x * moveX, direction.y * moveY));
}

void BtnInCornerPress::Released() {
    onLongPress.Invoke();
    MoveTo(*this, startPos);
}

void RepeatPressEventTrigger::OnPointerDown(host::PointerEventData&) {
    if (needPointDown && m_OnLongpress) m_OnLongpress();
    isPointDown = true;
    lastInvokeTime = static_cast<float>(host::Engine::Require().Time().time);
}

void RepeatPressEventTrigger::OnPointerUp(host::PointerEventData&) { isPointDown = false; }

void RepeatPressEventTrigger::OnPointerExit(host::PointerEventData&) { isPointDown = false; }

void RepeatPressEventTrigger::Update() {
    if (!isPointDown) return;
    const float now = static_cast<float>(host::Engine::Require().Time().time);
    if (now - lastInvokeTime > interval) {
        if (m_OnLongpress) m_OnLongpress();
        // Counts from this call, not from the due time, so a long frame yields one call and no
        // catching up.
        lastInvokeTime = now;
    }
}
