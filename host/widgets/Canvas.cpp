#include "host/widgets/Canvas.h"

#include "host/scene/GameObject.h"

namespace host {

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

const Canvas& Canvas::SortingCanvas() const {
    if (IsRootCanvas() || overrideSorting) return *this;
    return GetGameObject().Parent()->GetComponentInParent<Canvas>()->SortingCanvas();
}

int Canvas::EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const GameObject* node = &object; node; node = node->Parent()) {
        bool stop = false;
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace host
