/*
 * Tells whether the pointer is over a screen element by asking a kept list of raycasters in order.
 * The first check fills the list from the object named "CanvasLayers", and later checks reuse it
 * through handles until reSet drops it. The first raycaster with a hit settles the answer, so list
 * order matters.
 */
#include "ui/press/UIHelper.h"

#include <memory>

#include "base/singleton/TestReset.h"
#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"

namespace {

struct HelperState {
    host::Handle<host::GameObject> eventSystem;
    host::Handle<host::GraphicRaycaster> graphicRaycaster;
    // Null means not searched yet; an empty list means searched with nothing found, and is not
    // searched again before reSet.
    std::unique_ptr<std::vector<host::Handle<host::GraphicRaycaster>>> list;
};

HelperState& State() {
    static HelperState state;
    return state;
}

// Climbs the parents from the object up to the top; the root counts as inside itself.
bool Inside(const host::GameObject& object, const host::GameObject& root) {
    for (const host::GameObject* node = &object; node; node = node->Parent()) {
        if (node == &root) return true;
    }
    return false;
}

}  // namespace

// Files reSet during static initialisation; State builds its object on first use, so it does not
// depend on that order.
[[maybe_unused]] const bool kUIHelperResetFiled = TestReset::File(&UIHelper::reSet);

void UIHelper::reSet() {
    HelperState& state = State();
    state.eventSystem.Reset();
    state.graphicRaycaster.Reset();
    state.list.reset();
}

std::vector<host::GraphicRaycaster*> UIHelper::graphicRaycasterList() {
    std::vector<host::GraphicRaycaster*> out;
    if (State().list) {
        // A raycaster that is gone stays in the result as a null entry, so positions match the
        // kept list.
        for (const auto& raycaster : *State().list) out.push_back(raycaster.Get());
    }
    return out;
}

bool UIHelper::CheckRaycastGuiElements(host::GameObject* filterTarget) {
    HelperState& state = State();
    if (!state.eventSystem) state.eventSystem = host::GameObject::Find("EventSystem");
    if (!state.list) {
        state.list = std::make_unique<std::vector<host::Handle<host::GraphicRaycaster>>>();
        if (host::GameObject* layers = host::GameObject::Find("CanvasLayers")) {
            state.graphicRaycaster = layers->GetComponent<host::GraphicRaycaster>();
            // The root's own raycaster leads the ones below it and closes the list once more.
            if (state.graphicRaycaster) state.list->emplace_back(state.graphicRaycaster.Get());
            for (host::GraphicRaycaster* raycaster :
                 layers->GetComponentsInChildren<host::GraphicRaycaster>(true))
                state.list->emplace_back(raycaster);
            if (state.graphicRaycaster) state.list->emplace_back(state.graphicRaycaster.Get());
        }
    }
    // The first finger, else the mouse; the raycasters work in canvas units.
    const glm::vec2 screen =
        host::Input::touchCount() > 0 ? host::Input::GetTouch(0).position : host::Input::mousePosition();
    const glm::vec2 position = host::EventSystem::ScreenToCanvas(screen);
    for (const auto& handle : *state.list) {
        const host::GraphicRaycaster* raycaster = handle.Get();
        if (!raycaster) continue;
        const std::vector<host::Graphic*> hits = raycaster->Raycast(position);
        if (hits.empty()) continue;
        if (!filterTarget) return true;
        for (const host::Graphic* hit : hits) {
            // One hit outside the filter is enough. If this raycaster's hits all lie inside it,
            // the answer is false and later raycasters are not asked.
            if (!Inside(hit->GetGameObject(), *filterTarget)) return true;
        }
        return false;
    }
    return false;
}
