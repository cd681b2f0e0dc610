#pragma once

#include <any>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "ui/view/BaseUIView.h"

// The market window hands each child window its object in a notification body, as the object
// itself or as a view on it. The child's view class V is then the object's own, added (with its
// widgets declared) on first use; none for a body that is neither.
template <class V>
V* StallChildView(const std::any& body) {
    host::GameObject* object = nullptr;
    if (const auto* held = std::any_cast<host::GameObject*>(&body))
        object = *held;
    else if (const auto* view = std::any_cast<V*>(&body))
        object = *view ? &(*view)->GetGameObject() : nullptr;
    else if (const auto* base = std::any_cast<BaseUIView*>(&body))
        object = *base ? &(*base)->GetGameObject() : nullptr;
    else if (const auto* component = std::any_cast<host::Component*>(&body))
        object = *component ? &(*component)->GetGameObject() : nullptr;
    if (!object) return nullptr;
    V& child = object->GetOrAddComponent<V>();
    child.DeclareWidgets();
    return &child;
}
