#include "host/widgets/EventSystem.h"

#include <algorithm>

#include "host/scene/Engine.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace host {

namespace {

struct Layer {
    int order;
    std::size_t sequence;
    std::vector<Graphic*> graphics;
};

// Walks a canvas's subtree in draw order; nested canvases that sort themselves become layers of
// their own.
void Collect(GameObject& object, std::vector<Graphic*>& into, std::vector<Layer>& layers, bool isLayerRoot) {
    if (!object.ActiveInHierarchy()) return;
    if (!isLayerRoot) {
        if (const Canvas* canvas = object.GetComponent<Canvas>();
            canvas && canvas->IsEnabled() && canvas->overrideSorting) {
            Layer layer{canvas->sortingOrder, layers.size(), {}};
            Collect(object, layer.graphics, layers, true);
            layers.push_back(std::move(layer));
            return;
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) into.push_back(graphic);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.GetChild(i), into, layers, false);
}

bool MasksAllow(const GameObject& object, glm::vec2 point) {
    for (const GameObject* node = &object; node; node = node->Parent()) {
        const bool masks =
            (node->GetComponent<Mask>() && node->GetComponent<Mask>()->IsEnabled()) ||
            (node->GetComponent<RectMask2D>() && node->GetComponent<RectMask2D>()->IsEnabled());
        if (!masks) continue;
        const RectTransform* rect = node->GetComponent<RectTransform>();
        if (rect && !rect->WorldRect().Contains(point)) return false;
    }
    return true;
}

bool CanBeHit(const Graphic& graphic) {
    return graphic.raycastTarget && graphic.IsActiveAndEnabled() &&
           GroupStateOf(graphic.GetGameObject()).blocksRaycasts;
}

}  // namespace

std::vector<Graphic*> EventSystem::DrawOrder() {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    std::vector<Layer> layers;
    for (Canvas* canvas : engine->FindObjectsOfType<Canvas>()) {
        if (!canvas->IsEnabled() || !canvas->IsRootCanvas()) continue;
        Layer layer{canvas->sortingOrder, layers.size(), {}};
        Collect(canvas->GetGameObject(), layer.graphics, layers, true);
        layers.push_back(std::move(layer));
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    std::vector<Graphic*> order;
    for (const Layer& layer : layers) order.insert(order.end(), layer.graphics.begin(), layer.graphics.end());
    return order;
}

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 point) {
    std::vector<Graphic*> hits;
    const std::vector<Graphic*> order = DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* graphic = *it;
        if (!CanBeHit(*graphic)) continue;
        const RectTransform* rect = graphic->GetGameObject().GetComponent<RectTransform>();
        if (!rect || !rect->WorldRect().Contains(point)) continue;
        if (!MasksAllow(graphic->GetGameObject(), point)) continue;
        hits.push_back(graphic);
    }
    return hits;
}

EventSystem::Result EventSystem::Click(glm::vec2 point) {
    Result result;
    const std::vector<Graphic*> hits = RaycastAll(point);
    if (hits.empty()) return result;
    result.hit = &hits.front()->GetGameObject();
    PointerEventData data;
    data.position = point;
    data.pressPosition = point;
    // Handlers are looked up again before each event: one may deactivate or destroy the next.
    Handle<GameObject> hit{result.hit};
    GameObject* downOwner = nullptr;
    if (auto* down = FindHandler<IPointerDownHandler>(hit.Get(), &downOwner)) {
        data.pointerPress = downOwner;
        down->OnPointerDown(data);
    }
    if (!hit) return result;
    if (auto* up = FindHandler<IPointerUpHandler>(hit.Get())) up->OnPointerUp(data);
    if (!hit) return result;
    GameObject* clickOwner = nullptr;
    if (auto* click = FindHandler<IPointerClickHandler>(hit.Get(), &clickOwner)) {
        result.handler = clickOwner;
        click->OnPointerClick(data);
    }
    return result;
}

EventSystem::Result EventSystem::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Result result;
    const std::vector<Graphic*> hits = RaycastAll(from);
    if (hits.empty()) return result;
    result.hit = &hits.front()->GetGameObject();
    Handle<GameObject> hit{result.hit};
    PointerEventData data;
    data.position = from;
    data.pressPosition = from;
    if (auto* down = FindHandler<IPointerDownHandler>(hit.Get())) down->OnPointerDown(data);
    if (!hit) return result;
    GameObject* dragOwner = nullptr;
    IDragHandler* drag = FindHandler<IDragHandler>(hit.Get(), &dragOwner);
    Handle<GameObject> dragObject{dragOwner};
    if (drag) {
        result.handler = dragOwner;
        data.pointerDrag = dragOwner;
        data.dragging = true;
        if (auto* begin = FindHandler<IBeginDragHandler>(dragOwner)) begin->OnBeginDrag(data);
        steps = std::max(1, steps);
        const glm::vec2 step = (to - from) / static_cast<float>(steps);
        for (int i = 0; i < steps && dragObject; ++i) {
            data.delta = step;
            data.position += step;
            if (auto* again = FindHandler<IDragHandler>(dragObject.Get())) again->OnDrag(data);
        }
        if (dragObject) {
            if (auto* end = FindHandler<IEndDragHandler>(dragObject.Get())) end->OnEndDrag(data);
        }
    }
    data.position = to;
    if (hit) {
        if (auto* up = FindHandler<IPointerUpHandler>(hit.Get())) up->OnPointerUp(data);
    }
    return result;
}

}  // namespace host
