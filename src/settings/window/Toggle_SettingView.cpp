/*
 * Sets the knob once from the toggle's present state and afterwards from its change events.
 */
#include "settings/window/Toggle_SettingView.h"

#include <glm/glm.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

void Toggle_SettingView::Awake() {
    if (host::GameObject* child = GetGameObject().FindChild("Image"))
        knob_ = child->GetComponent<host::Image>();
    host::Toggle* toggle = GetGameObject().GetComponent<host::Toggle>();
    if (!toggle) return;
    // The listener hears only later changes, so the starting state is placed here.
    Place(toggle->IsOn());
    host::Handle<Toggle_SettingView> self(this);
    // The listener holds a handle, so a change after the view is gone does nothing.
    toggle->onValueChanged.AddListener([self](bool on) {
        if (Toggle_SettingView* view = self.Get()) view->Place(on);
    });
}

void Toggle_SettingView::Place(bool on) {
    if (host::Image* knob = knob_.Get())
        knob->GetGameObject().GetTransform().SetLocalPosition(on ? glm::vec3(40, 2, 0) : glm::vec3(10, 2, 0));
}
