#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace test {

namespace detail {

inline bool Reaches(const host::GameObject& widget, glm::vec2 point) {
    const std::vector<host::Graphic*> hits = host::EventSystem::RaycastAll(point);
    if (hits.empty()) return false;
    const host::GameObject& hit = hits.front()->GetGameObject();
    return &hit == &widget || hit.IsChildOf(widget);
}

inline bool Contains(const host::Rect& outer, const host::Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max().x <= outer.max().x &&
           inner.max().y <= outer.max().y;
}

}  // namespace detail

// The interactable widgets at or below `root` (active, enabled and interactable; only those at or
// below `within` when it is given) that a tap does not reach. A tap at the centre must land on the
// widget, not on a graphic drawn over it: that is where a player aims and where a script's click
// lands, and a key whose centre lies under another button presses that button however much of its
// edge shows. A widget that holds what covers its centre (the mask behind a panel, which closes it
// from outside) needs only some point of a grid over it. Each entry names the widget and what lies
// over its centre.
inline std::vector<std::string> UnreachableWidgets(const host::GameObject& root,
                                                   const host::GameObject* within = nullptr) {
    constexpr int kGrid = 9;
    std::vector<std::string> unreachable;
    for (host::Selectable* widget : root.GetComponentsInChildren<host::Selectable>()) {
        if (!widget->IsActiveAndEnabled() || !widget->IsInteractable()) continue;
        host::GameObject& object = widget->GetGameObject();
        if (within && &object != within && !object.IsChildOf(*within)) continue;
        const auto* rect = object.GetComponent<host::RectTransform>();
        if (!rect) continue;
        const host::Rect area = rect->WorldRect();
        if (detail::Reaches(object, area.center())) continue;
        const std::vector<host::Graphic*> over = host::EventSystem::RaycastAll(area.center());
        const auto* cover =
            over.empty() ? nullptr : over.front()->GetGameObject().GetComponent<host::RectTransform>();
        bool reached = false;
        if (cover && detail::Contains(area, cover->WorldRect())) {
            for (int i = 0; i < kGrid && !reached; ++i)
                for (int j = 0; j < kGrid && !reached; ++j)
                    reached = detail::Reaches(
                        object, area.min + area.size * glm::vec2((i + 0.5f) / kGrid, (j + 0.5f) / kGrid));
        }
        if (reached) continue;
        unreachable.push_back(object.Path() +
                              (over.empty() ? std::string(" (nothing to hit)")
                                            : " (under " + over.front()->GetGameObject().Path() + ")"));
    }
    return unreachable;
}

}  // namespace test
