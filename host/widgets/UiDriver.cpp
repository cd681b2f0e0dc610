#include "host/widgets/UiDriver.h"

#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace host {

namespace {

UiDriver::Outcome Judge(GameObject& target, const EventSystem::Result& result) {
    UiDriver::Outcome outcome;
    outcome.found = true;
    outcome.reached = result.handler && (result.handler == &target || result.handler->IsChildOf(target) ||
                                         target.IsChildOf(*result.handler));
    if (!outcome.reached && result.hit) outcome.hitPath = result.hit->Path();
    return outcome;
}

glm::vec2 CentreOf(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? rect->WorldRect().center() : glm::vec2(object.GetTransform().Position());
}

}  // namespace

UiDriver::Outcome UiDriver::Click(std::string_view path) {
    GameObject* target = GameObject::Find(path);
    if (!target || !target->ActiveInHierarchy()) return {};
    return Judge(*target, EventSystem::Click(CentreOf(*target)));
}

UiDriver::Outcome UiDriver::Drag(std::string_view path, glm::vec2 delta, int steps) {
    GameObject* target = GameObject::Find(path);
    if (!target || !target->ActiveInHierarchy()) return {};
    const glm::vec2 from = CentreOf(*target);
    return Judge(*target, EventSystem::Drag(from, from + delta, steps));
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
    if (!EventSystem::IsOverWidget(screen)) {
        Input::ClickMouse(0, screen);
        outcome.toWorld = true;
        return outcome;
    }
    const EventSystem::Result result = EventSystem::Click(EventSystem::ScreenToCanvas(screen));
    if (result.hit) outcome.hitPath = result.hit->Path();
    outcome.handled = result.handler != nullptr;
    return outcome;
}

}  // namespace host
