#include "host/widgets/UiDriver.h"

#include <algorithm>

#include "host/input/Input.h"
#include "host/physics/Colliders.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/PhysicsRaycaster.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"

namespace host {

namespace {

UiDriver::Outcome Judge(GameObject& target, const EventSystem::Result& result) {
    UiDriver::Outcome outcome;
    outcome.found = true;
    outcome.foundId = target.GetInstanceID();
    outcome.reached = result.handler && (result.handler == &target || result.handler->IsChildOf(target) ||
                                         target.IsChildOf(*result.handler));
    // A press on the target itself that nothing handled is no cover: the target did not take it.
    if (!outcome.reached && result.hit && result.hit != &target && !result.hit->IsChildOf(target)) {
        outcome.hitPath = result.hit->Path();
        outcome.hitId = result.hit->GetInstanceID();
    }
    return outcome;
}

// For a 3D object that a raycaster's camera sees, the centre of its collider as that camera shows
// it (a rectangle it may carry under a canvas says nothing of where it shows); else the centre of
// the widget's rectangle.
glm::vec2 CentreOf(const GameObject& object) {
    const Collider* collider = object.GetComponent<Collider>();
    if (const Camera* camera = collider ? PhysicsRaycaster::CameraSeeing(object) : nullptr) {
        const glm::vec3 screen = camera->WorldToScreenPoint(collider->GetBounds().center);
        return EventSystem::ScreenToCanvas(glm::vec2(screen));
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) return rect->WorldRect().center();
    return glm::vec2(object.GetTransform().Position());
}

// The outcome of a press the driver does not make: the point lies off the screen.
UiDriver::Outcome OffScreenAt(glm::vec2 canvasPoint) {
    UiDriver::Outcome outcome;
    outcome.found = true;
    outcome.offScreen = true;
    outcome.point = EventSystem::CanvasToScreen(canvasPoint);
    return outcome;
}

bool refuseOffScreen = true;

// A press the driver refuses: its point lies off the screen, and such presses are refused.
bool OffScreenCanvas(glm::vec2 canvasPoint) {
    return refuseOffScreen && UiDriver::OffScreen(EventSystem::CanvasToScreen(canvasPoint));
}

UiDriver::BeforePress beforePress = nullptr;

}  // namespace

void SetRefuseOffScreenPresses(bool refuse) { refuseOffScreen = refuse; }

bool RefusesOffScreenPresses() { return refuseOffScreen; }

void UiDriver::SetBeforePress(BeforePress settle) { beforePress = settle; }

void UiDriver::PrepareForPress(const GameObject* target, const glm::vec2* tap) {
    if (beforePress) beforePress(target, tap);
}

bool UiDriver::OffScreen(glm::vec2 screen) {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    if (width <= 0 || height <= 0) return false;
    return screen.x < 0 || screen.y < 0 || screen.x > width || screen.y > height;
}

UiDriver::Outcome UiDriver::Click(std::string_view path) {
    GameObject* target = GameObject::Find(path);
    if (!target) return {};
    return Click(*target);
}

UiDriver::Outcome UiDriver::Click(GameObject& target) {
    if (!target.ActiveInHierarchy()) return {};
    PrepareForPress(&target);
    const glm::vec2 at = CentreOf(target);
    if (OffScreenCanvas(at)) return OffScreenAt(at);
    return Judge(target, EventSystem::Click(at));
}

UiDriver::Outcome UiDriver::MultiClick(std::string_view path, int count) {
    Outcome outcome = Click(path);
    // Clicks in one instant follow each other well inside the time a run of clicks allows.
    for (int i = 1; i < count && outcome.reached; ++i) outcome = Click(path);
    return outcome;
}

UiDriver::Outcome UiDriver::Drag(std::string_view path, glm::vec2 delta, int steps) {
    GameObject* target = GameObject::Find(path);
    if (!target || !target->ActiveInHierarchy()) return {};
    PrepareForPress(target);
    const glm::vec2 from = CentreOf(*target);
    if (OffScreenCanvas(from)) return OffScreenAt(from);
    return Judge(*target, EventSystem::Drag(from, from + delta, steps));
}

UiDriver::Outcome UiDriver::Scroll(std::string_view path, glm::vec2 delta) {
    GameObject* target = GameObject::Find(path);
    if (!target || !target->ActiveInHierarchy()) return {};
    PrepareForPress(target);
    const glm::vec2 at = CentreOf(*target);
    if (OffScreenCanvas(at)) return OffScreenAt(at);
    return Judge(*target, EventSystem::Scroll(at, delta));
}

UiDriver::Outcome UiDriver::Type(std::string_view path, const std::string& text) {
    GameObject* target = GameObject::Find(path);
    if (!target || !target->ActiveInHierarchy()) return {};
    Outcome outcome = Click(path);
    InputField* field = target->GetComponent<InputField>();
    if (!field || !outcome.reached) {
        outcome.reached = false;
        return outcome;
    }
    field->Type(text);
    return outcome;
}

UiDriver::TapOutcome UiDriver::Tap(glm::vec2 screen) {
    TapOutcome outcome;
    if (refuseOffScreen && OffScreen(screen)) {
        outcome.offScreen = true;
        return outcome;
    }
    const glm::vec2 canvasPoint = EventSystem::ScreenToCanvas(screen);
    PrepareForPress(nullptr, &canvasPoint);
    if (!EventSystem::IsOverWidget(screen)) {
        Input::ClickMouse(0, screen);
        outcome.toWorld = true;
        return outcome;
    }
    const EventSystem::Result result = EventSystem::Click(canvasPoint);
    if (result.hit) outcome.hitPath = result.hit->Path();
    outcome.handled = result.handler != nullptr;
    return outcome;
}

namespace {

// Whether the pressed object lies at, under or above the target (a press on a widget's own child
// reaches it, and so does a press taken by its parent's handler).
bool Related(const GameObject* pressed, GameObject& target) {
    return pressed && (pressed == &target || pressed->IsChildOf(target) || target.IsChildOf(*pressed));
}

}  // namespace

UiDriver::Outcome UiDriver::Press(std::string_view path, glm::vec2 offset, int pointerId) {
    GameObject* target = GameObject::Find(path);
    if (!target || !target->ActiveInHierarchy()) return {};
    PrepareForPress(target);
    const glm::vec2 at = CentreOf(*target) + offset;
    if (OffScreenCanvas(at)) return OffScreenAt(at);
    const EventSystem::Result result = EventSystem::Press(at, pointerId);
    Outcome outcome;
    outcome.found = true;
    outcome.foundId = target->GetInstanceID();
    outcome.reached = Related(result.hit, *target);
    if (!outcome.reached && result.hit) {
        outcome.hitPath = result.hit->Path();
        outcome.hitId = result.hit->GetInstanceID();
    }
    return outcome;
}

UiDriver::Outcome UiDriver::DragPressed(glm::vec2 delta, int steps, int pointerId) {
    Outcome outcome;
    const std::optional<glm::vec2> from = EventSystem::PressedPosition(pointerId);
    if (!from) return outcome;
    outcome.found = true;
    steps = std::max(1, steps);
    const glm::vec2 step = delta / static_cast<float>(steps);
    glm::vec2 at = *from;
    for (int i = 0; i < steps; ++i) {
        at += step;
        const EventSystem::Result result = EventSystem::MovePressed(at, pointerId);
        if (result.handler) outcome.reached = true;
        if (!EventSystem::PressedPosition(pointerId)) break;  // a handler lifted the finger
    }
    return outcome;
}

UiDriver::Outcome UiDriver::Release(std::string_view path, int pointerId) {
    Outcome outcome;
    GameObject* target = GameObject::Find(path);
    if (!target) return outcome;
    outcome.found = true;
    outcome.foundId = target->GetInstanceID();
    GameObject* pressed = EventSystem::PressedObject(pointerId);
    if (!Related(pressed, *target)) {
        if (pressed) {
            outcome.hitPath = pressed->Path();
            outcome.hitId = pressed->GetInstanceID();
        }
        return outcome;
    }
    EventSystem::ReleasePressed(pointerId);
    outcome.reached = true;
    return outcome;
}

namespace {

Task ReleaseLater(double seconds, int pointerId, Handle<GameObject> pressed) {
    co_await WaitForSeconds{seconds};
    // Only the press this hold made: a later press of the same finger is not ours to lift.
    if (pressed && EventSystem::PressedObject(pointerId) == pressed.Get())
        EventSystem::ReleasePressed(pointerId);
}

}  // namespace

UiDriver::Outcome UiDriver::Hold(std::string_view path, double seconds, int pointerId) {
    Outcome outcome = Press(path, {0, 0}, pointerId);
    if (!outcome.reached) return outcome;
    Handle<GameObject> pressed{EventSystem::PressedObject(pointerId)};
    if (Engine* engine = Engine::Current()) {
        engine->StartCoroutine(ReleaseLater(seconds, pointerId, pressed));
    } else {
        EventSystem::ReleasePressed(pointerId);
    }
    return outcome;
}

}  // namespace host
