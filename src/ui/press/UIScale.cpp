/*
 * Sets the target's scale directly on press and release, without a tween. Both handlers look up
 * the target and its cell scale afresh, so nothing is remembered between them.
 */
#include "ui/press/UIScale.h"

#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "ui/press/IDefaultCellScale.h"

host::GameObject& UIScale::Target() {
    if (host::GameObject* target = ScaleTargetObject.Get()) return *target;
    return GetGameObject();
}

void UIScale::OnPointerDown(host::PointerEventData&) {
    host::GameObject& target = Target();
    if (const auto* cell = target.GetComponent<IDefaultCellScale>()) {
        const glm::vec2 scale = cell->DefaultCellScale();
        // Takes 0.05 off each axis rather than a share: a cell of 1.2 by 1.0 goes to 1.15 by 0.95.
        target.GetTransform().SetLocalScale({scale.x - 0.05f, scale.y - 0.05f, 0});
    } else {
        target.GetTransform().SetLocalScale({ScaleTargetValue, ScaleTargetValue, 0});
    }
}

void UIScale::OnPointerUp(host::PointerEventData&) {
    host::GameObject& target = Target();
    if (const auto* cell = target.GetComponent<IDefaultCellScale>()) {
        const glm::vec2 scale = cell->DefaultCellScale();
        target.GetTransform().SetLocalScale({scale.x, scale.y, 0});
    } else {
        // An element without a cell scale is taken to rest at 1, whatever it had before the press.
        target.GetTransform().SetLocalScale({1, 1, 0});
    }
}

std::vector<host::GameObject*> UIScale::ElementsBelow(const host::PointerEventData& data) {
    std::vector<host::GameObject*> below;
    const std::vector<host::Graphic*> hits = host::EventSystem::RaycastAll(data.position);
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // With no hit or a single one the result is empty.
        if (i == 0) continue;  // the current hit
        below.push_back(&hits[i]->GetGameObject());
    }
    return below;
}
