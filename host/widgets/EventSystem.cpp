#include "host/widgets/EventSystem.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "host/scene/Engine.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PhysicsRaycaster.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"

namespace host {

namespace {

struct Layer {
    int order;
    std::size_t sequence;
    std::vector<Graphic*> graphics;
};

// Walks a canvas's subtree in draw order; nested canvases that sort themselves become layers of
// their own. The marker object, when met, leaves a null entry where it draws.
void Collect(GameObject& object, std::vector<Graphic*>& into, std::vector<Layer>& layers, bool isLayerRoot,
             const GameObject* marker = nullptr) {
    if (!object.ActiveInHierarchy()) return;
    if (!isLayerRoot) {
        const Canvas* canvas = object.GetComponent<Canvas>();
        // A switched-off canvas draws nothing below it, nested ones included.
        if (canvas && !canvas->IsEnabled()) return;
        if (canvas && canvas->overrideSorting) {
            Layer layer{canvas->sortingOrder, layers.size(), {}};
            Collect(object, layer.graphics, layers, true, marker);
            layers.push_back(std::move(layer));
            return;
        }
    }
    if (&object == marker) into.push_back(nullptr);
    for (Graphic* graphic : object.GetComponents<Graphic>()) into.push_back(graphic);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Collect(object.GetChild(i), into, layers, false, marker);
}

// Every graphic in draw order, bottom first, with a null entry where the marker draws.
std::vector<Graphic*> DrawOrderMarking(const GameObject* marker) {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    std::vector<Layer> layers;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsEnabled() || !canvas->IsRootCanvas()) continue;
        Layer layer{canvas->sortingOrder, layers.size(), {}};
        Collect(canvas->GetGameObject(), layer.graphics, layers, true, marker);
        layers.push_back(std::move(layer));
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    std::vector<Graphic*> order;
    for (const Layer& layer : layers) order.insert(order.end(), layer.graphics.begin(), layer.graphics.end());
    return order;
}

}  // namespace

std::vector<Graphic*> EventSystem::DrawOrder() { return DrawOrderMarking(nullptr); }

namespace {

// One pass over a layer's subtree in draw order, carrying what the ancestors decide: whether a
// canvas group above blocks raycasts and whether a mask above clips the point away. Subtrees that
// cannot be hit are skipped whole.
using HitLayers = std::vector<std::pair<std::pair<int, std::size_t>, std::vector<Graphic*>>>;

// A canvas whose raycasters are all switched off takes no touch; one without a raycaster takes
// them as before.
bool RaycasterOff(const GameObject& object) {
    const std::vector<GraphicRaycaster*> raycasters = object.GetComponents<GraphicRaycaster>();
    if (raycasters.empty()) return false;
    for (const GraphicRaycaster* raycaster : raycasters)
        if (raycaster->IsEnabled()) return false;
    return true;
}

// Where a walk stands: the world matrix and rectangle size of the parent.
struct Frame {
    glm::mat4 toWorld;
    glm::vec2 size;
};

glm::mat4 LocalMatrix(const Transform& transform) {
    glm::mat4 m = glm::mat4_cast(transform.LocalRotation());
    const glm::vec3& s = transform.LocalScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(transform.LocalPosition(), 1);
    return m;
}

Rect WorldRectIn(const Rect& local, const glm::mat4& toWorld) {
    const glm::vec4 a = toWorld * glm::vec4(local.min, 0, 1);
    const glm::vec4 b = toWorld * glm::vec4(local.max(), 0, 1);
    const glm::vec2 lo(std::min(a.x, b.x), std::min(a.y, b.y));
    const glm::vec2 hi(std::max(a.x, b.x), std::max(a.y, b.y));
    return Rect{lo, hi - lo};
}

// What an object's switched-on widgets say to a press: its rectangle, whether it clips, the
// graphics it draws, and the groups' say on whether presses pass (into `blocked`). A canvas that
// sorts on its own (not the layer being collected) ends the reading: the object starts a layer.
struct Widgets {
    const RectTransform* rect = nullptr;
    bool clips = false;
    std::vector<Graphic*> graphics;
    const Canvas* layer = nullptr;
};

Widgets ReadWidgets(GameObject& object, bool& blocked, bool isLayerRoot) {
    Widgets read;
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<WidgetComponent*>(component.get());
        if (!widget || !widget->IsEnabled()) continue;
        const WidgetComponent::Role role = widget->WidgetRole();
        if (role == WidgetComponent::Role::Rect) {
            read.rect = static_cast<RectTransform*>(widget);
        } else if (role == WidgetComponent::Role::Graphic) {
            read.graphics.push_back(static_cast<Graphic*>(widget));
        } else if (role == WidgetComponent::Role::Group) {
            auto* group = static_cast<CanvasGroup*>(widget);
            if (!group->blocksRaycasts) blocked = true;
            if (group->ignoreParentGroups && group->blocksRaycasts) blocked = false;
        } else if (role == WidgetComponent::Role::Mask) {
            read.clips = true;
        } else if (auto* canvas = static_cast<Canvas*>(widget); !isLayerRoot && canvas->overrideSorting) {
            read.layer = canvas;
            return read;
        }
    }
    return read;
}

void CollectHits(GameObject& object, glm::vec2 point, bool blocked, const Frame& parent,
                 std::vector<Graphic*>& hits, std::size_t& sequence, bool isLayerRoot, HitLayers& layers) {
    if (!object.ActiveSelf() || object.IsDestroyRequested()) return;
    // What a switched-off canvas does not draw cannot be touched.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return;
    const Widgets widgets = ReadWidgets(object, blocked, isLayerRoot);
    if (widgets.layer) {
        std::vector<Graphic*> own;
        CollectHits(object, point, blocked || RaycasterOff(object), parent, own, sequence, true, layers);
        layers.push_back({{widgets.layer->sortingOrder, sequence++}, std::move(own)});
        return;
    }
    const RectTransform* rect = widgets.rect;
    const bool clips = widgets.clips;
    const std::vector<Graphic*>& graphics = widgets.graphics;
    Frame here{parent.toWorld * LocalMatrix(object.GetTransform()), parent.size};
    bool inside = false;
    if (rect) {
        const Rect local = rect->LocalRectIn(parent.size);
        here.size = local.size;
        inside = WorldRectIn(local, here.toWorld).Contains(point);
        if (clips && !inside) return;
    }
    if (!blocked && inside) {
        for (Graphic* graphic : graphics) {
            if (graphic->raycastTarget && graphic->IsRaycastLocationValid(point)) hits.push_back(graphic);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectHits(object.GetChild(i), point, blocked, here, hits, sequence, false, layers);
    }
}

// Walks the root canvases a press can reach, each with the frame it hangs from, and files what
// `collect` gathers under each into its layer; the layers come out in their drawing order (a
// nested canvas that sorts apart files its own layer while its root's is gathered).
template <class Layers, class Collect>
void CollectRootCanvases(Layers& layers, Collect collect) {
    std::size_t sequence = 0;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsEnabled() || !canvas->IsRootCanvas()) continue;
        if (!canvas->GetGameObject().ActiveInHierarchy()) continue;
        if (RaycasterOff(canvas->GetGameObject())) continue;
        typename Layers::value_type::second_type own;
        const std::size_t at = sequence++;
        GameObject* above = canvas->GetGameObject().Parent();
        const Frame start{above ? above->GetTransform().LocalToWorldMatrix() : glm::mat4(1),
                          canvas->ReferenceSize()};
        collect(canvas->GetGameObject(), start, own, sequence);
        layers.push_back({{canvas->sortingOrder, at}, std::move(own)});
    }
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 point) {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    HitLayers layers;
    CollectRootCanvases(
        layers, [&](GameObject& root, const Frame& start, std::vector<Graphic*>& own, std::size_t& sequence) {
            CollectHits(root, point, false, start, own, sequence, true, layers);
        });
    std::vector<Graphic*> hits;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        hits.insert(hits.end(), layer->second.rbegin(), layer->second.rend());
    }
    return hits;
}

namespace {

using RegionLayers = std::vector<std::pair<std::pair<int, std::size_t>, std::vector<EventSystem::HitRegion>>>;

// CollectHits without a point: what could be hit anywhere, each with the rectangle it lies in and
// what the masks above it leave open. A subtree a mask closes wholly is skipped.
void CollectRegions(GameObject& object, bool blocked, const Frame& parent, const Rect& open,
                    std::vector<EventSystem::HitRegion>& regions, std::size_t& sequence, bool isLayerRoot,
                    RegionLayers& layers) {
    if (!object.ActiveSelf() || object.IsDestroyRequested()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->IsEnabled()) return;
    const Widgets widgets = ReadWidgets(object, blocked, isLayerRoot);
    if (widgets.layer) {
        std::vector<EventSystem::HitRegion> own;
        CollectRegions(object, blocked || RaycasterOff(object), parent, open, own, sequence, true, layers);
        layers.push_back({{widgets.layer->sortingOrder, sequence++}, std::move(own)});
        return;
    }
    const RectTransform* rect = widgets.rect;
    const bool clips = widgets.clips;
    const std::vector<Graphic*>& graphics = widgets.graphics;
    Frame here{parent.toWorld * LocalMatrix(object.GetTransform()), parent.size};
    Rect within = open;
    Rect world;
    if (rect) {
        const Rect local = rect->LocalRectIn(parent.size);
        here.size = local.size;
        world = WorldRectIn(local, here.toWorld);
        if (clips) {
            const glm::vec2 lo = glm::max(open.min, world.min);
            const glm::vec2 hi = glm::min(open.max(), world.max());
            if (!(lo.x <= hi.x && lo.y <= hi.y)) return;
            within = Rect{lo, hi - lo};
        }
    }
    if (!blocked && rect) {
        for (Graphic* graphic : graphics) {
            if (graphic->raycastTarget)
                regions.push_back({graphic, world.min, world.max(), within.min, within.max()});
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectRegions(object.GetChild(i), blocked, here, within, regions, sequence, false, layers);
    }
}

}  // namespace

std::vector<EventSystem::HitRegion> EventSystem::HitRegions() {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    constexpr float kFar = 1e30f;
    const Rect everywhere{{-kFar, -kFar}, {2 * kFar, 2 * kFar}};
    RegionLayers layers;
    CollectRootCanvases(layers, [&](GameObject& root, const Frame& start, std::vector<HitRegion>& own,
                                    std::size_t& sequence) {
        CollectRegions(root, false, start, everywhere, own, sequence, true, layers);
    });
    std::vector<HitRegion> regions;
    for (const auto& layer : layers) regions.insert(regions.end(), layer.second.begin(), layer.second.end());
    return regions;
}

namespace {

glm::vec2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// What the screen spans in canvas units.
glm::vec2 CanvasSpan(glm::vec2 screenSize) {
    for (const Canvas* canvas : Canvas::All()) {
        if (canvas->IsEnabled() && canvas->IsRootCanvas() && canvas->GetGameObject().ActiveInHierarchy())
            return canvas->ReferenceSize();
    }
    return screenSize;
}

bool Outside(const GameObject& object, const GameObject* ignored) {
    return !ignored || (&object != ignored && !object.IsChildOf(*ignored));
}

}  // namespace

glm::vec2 EventSystem::ScreenToCanvas(glm::vec2 screen) {
    const glm::vec2 size = ScreenSize();
    const glm::vec2 canvasSize = CanvasSpan(size);
    if (size.x <= 0 || size.y <= 0) return screen - canvasSize * 0.5f;
    // Measured from the centre first, so that whole pixels land on exact canvas points.
    return (screen - size * 0.5f) * (canvasSize / size);
}

glm::vec2 EventSystem::CanvasToScreen(glm::vec2 point) {
    const glm::vec2 size = ScreenSize();
    const glm::vec2 canvasSize = CanvasSpan(size);
    if (size.x <= 0 || size.y <= 0 || canvasSize.x <= 0 || canvasSize.y <= 0)
        return point + canvasSize * 0.5f;
    return point * (size / canvasSize) + size * 0.5f;
}

namespace {

// What lies under a point, topmost first: the graphics hit, and the 3D object hit drawn among them
// where its camera stands in the draw order (below them all for a camera outside the canvases).
std::vector<GameObject*> StackAt(glm::vec2 point) {
    const std::vector<Graphic*> hits = EventSystem::RaycastAll(point);
    std::vector<GameObject*> stack;
    stack.reserve(hits.size() + 1);
    for (Graphic* graphic : hits) stack.push_back(&graphic->GetGameObject());
    const std::optional<PhysicsRaycaster::Hit> world =
        PhysicsRaycaster::RaycastAt(EventSystem::CanvasToScreen(point));
    if (!world) return stack;
    std::size_t at = hits.size();
    if (!hits.empty()) {
        const std::vector<Graphic*> order = DrawOrderMarking(&world->camera->GetGameObject());
        const auto camera = std::find(order.begin(), order.end(), nullptr);
        if (camera != order.end()) {
            // The graphics drawn after the camera lie over its picture.
            const std::vector<Graphic*> above(camera + 1, order.end());
            at = 0;
            while (at < hits.size() && std::find(above.begin(), above.end(), hits[at]) != above.end()) ++at;
        }
    }
    stack.insert(stack.begin() + static_cast<std::ptrdiff_t>(at), world->object);
    return stack;
}

}  // namespace

GameObject* EventSystem::ObjectAt(glm::vec2 point) {
    const std::vector<GameObject*> stack = StackAt(point);
    return stack.empty() ? nullptr : stack.front();
}

bool EventSystem::IsOverWidget(glm::vec2 screen, const GameObject* ignored) {
    for (const GameObject* object : StackAt(ScreenToCanvas(screen))) {
        if (Outside(*object, ignored)) return true;
    }
    return false;
}

namespace {

Handle<GameObject> selected;
// The per-frame update-selected of the selected object, added with that object as its owner.
int updateCallback = 0;
Handle<GameObject> updateOwner;

// The selection's events go to the object that gains or loses the selection, never up to its
// parents: a button hidden while selected takes no deselection, so a panel above it that closes
// when it loses the selection stays open when the press moves to a sibling.
template <class Handler, class Call>
void SendToSelection(GameObject* object, Call&& call) {
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object->Components()) {
        if (dynamic_cast<Handler*>(component.get())) receivers.emplace_back(component.get());
    }
    for (const Handle<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(component));
    }
}

void SendUpdateSelected(GameObject* owner) {
    if (!owner || selected.Get() != owner) return;
    BaseEventData data;
    data.selectedObject = owner;
    SendToSelection<IUpdateSelectedHandler>(
        owner, [&](IUpdateSelectedHandler& handler) { handler.OnUpdateSelected(data); });
}

// What a press at the object selects: the nearest select handler, unless it is a widget that
// cannot be operated now.
GameObject* SelectionOf(GameObject* hit) {
    GameObject* owner = nullptr;
    ISelectHandler* handler = EventSystem::FindHandler<ISelectHandler>(hit, &owner);
    if (!handler) return nullptr;
    if (const auto* widget = dynamic_cast<const Selectable*>(handler); widget && !widget->IsInteractable())
        return nullptr;
    return owner;
}

}  // namespace

GameObject* EventSystem::CurrentSelected() { return selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected.Get();
    if (old == object) return;
    if (updateOwner) {
        if (Engine* engine = Engine::Current()) engine->RemoveCallback(updateCallback);
    }
    updateOwner = nullptr;
    updateCallback = 0;
    selected = object;
    BaseEventData data;
    data.selectedObject = object;
    if (old)
        SendToSelection<IDeselectHandler>(old, [&](IDeselectHandler& handler) { handler.OnDeselect(data); });
    // A deselect handler may have selected something else meanwhile.
    if (selected.Get() != object || !object) return;
    SendToSelection<ISelectHandler>(object, [&](ISelectHandler& handler) { handler.OnSelect(data); });
    if (selected.Get() != object) return;
    if (Engine* engine = Engine::Current()) {
        Handle<GameObject> owner{object};
        updateOwner = owner;
        updateCallback =
            engine->AddFrameCallback([owner] { SendUpdateSelected(owner.Get()); }, Handle<Object>{object});
    }
}

void EventSystem::Move(AxisEventData::MoveDirection direction) {
    GameObject* object = selected.Get();
    if (!object) return;
    AxisEventData data;
    data.selectedObject = object;
    data.moveDir = direction;
    switch (direction) {
        case AxisEventData::MoveDirection::Left:
            data.moveVector = {-1, 0};
            break;
        case AxisEventData::MoveDirection::Right:
            data.moveVector = {1, 0};
            break;
        case AxisEventData::MoveDirection::Up:
            data.moveVector = {0, 1};
            break;
        case AxisEventData::MoveDirection::Down:
            data.moveVector = {0, -1};
            break;
        case AxisEventData::MoveDirection::None:
            break;
    }
    Execute<IMoveHandler>(object, [&](IMoveHandler& handler) { handler.OnMove(data); });
}

namespace {

// The object hit by a press; a press on nothing selects nothing.
GameObject* PressedHit(glm::vec2 point) {
    GameObject* hit = EventSystem::ObjectAt(point);
    if (!hit) EventSystem::SetSelectedGameObject(nullptr);
    return hit;
}

GameObject* TopmostAt(glm::vec2 point) { return EventSystem::ObjectAt(point); }

// The camera a press on the object at the point was seen through: the raycasting camera when the
// object hit is the 3D one, none for a graphic.
Camera* PressCamera(GameObject* hit, glm::vec2 point) {
    if (!hit) return nullptr;
    const std::optional<PhysicsRaycaster::Hit> world =
        PhysicsRaycaster::RaycastAt(EventSystem::CanvasToScreen(point));
    return world && world->object == hit ? world->camera : nullptr;
}

// The handlers of one object only, in component order; each is checked again just before its call.
template <class Handler, class Call>
void ExecuteHere(GameObject& object, Call&& call) {
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get())) receivers.emplace_back(component.get());
    }
    for (const Handle<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(component));
    }
}

// What a pointer is over: the object hit, and it and the parents that heard it enter.
struct Hover {
    Handle<GameObject> enter;
    std::vector<Handle<GameObject>> hovered;
};

// The object and its parents, nearest first, up to (without) `stop`.
std::vector<Handle<GameObject>> ChainUpTo(GameObject* from, const GameObject* stop) {
    std::vector<Handle<GameObject>> chain;
    for (GameObject* node = from; node && node != stop; node = node->Parent()) chain.emplace_back(node);
    return chain;
}

GameObject* CommonParent(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent()) {
        for (GameObject* y = b; y; y = y->Parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

void Exit(Hover& hover, const Handle<GameObject>& object, PointerEventData& data) {
    std::erase_if(hover.hovered, [&](const Handle<GameObject>& h) { return h.Get() == object.Get(); });
    if (object) {
        ExecuteHere<IPointerExitHandler>(*object,
                                         [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    }
}

// Moves what the pointer is over to `target` (none: the pointer left every widget or lifted). The
// objects it leaves hear exit, from the old object up to the nearest parent the two share; then the
// new ones hear enter, from the target up to that parent.
void MoveHover(Hover& hover, GameObject* target, PointerEventData& data) {
    Handle<GameObject> to{target};
    if (!to || !hover.enter) {
        const std::vector<Handle<GameObject>> left = hover.hovered;
        data.pointerEnter = to.Get();
        for (const Handle<GameObject>& object : left) Exit(hover, object, data);
        hover.hovered.clear();
        if (!to) {
            hover.enter = nullptr;
            return;
        }
    }
    if (hover.enter.Get() == to.Get()) return;
    GameObject* common = CommonParent(hover.enter.Get(), to.Get());
    Handle<GameObject> shared{common};
    const std::vector<Handle<GameObject>> leaving = ChainUpTo(hover.enter.Get(), common);
    data.pointerEnter = to.Get();
    for (const Handle<GameObject>& object : leaving) Exit(hover, object, data);
    // An exit handler may have destroyed the target or the parent both share.
    if (!to || (common && !shared)) return;
    hover.enter = to;
    for (const Handle<GameObject>& object : ChainUpTo(to.Get(), common)) {
        if (!object) continue;
        hover.hovered.push_back(object);
        ExecuteHere<IPointerEnterHandler>(
            *object, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
    }
}

// A press tells the drag handler at or above the object hit that a drag may begin there.
void InitializePotentialDrag(GameObject* hit, PointerEventData& data) {
    GameObject* dragOwner = nullptr;
    if (!EventSystem::FindHandler<IDragHandler>(hit, &dragOwner)) return;
    ExecuteHere<IInitializePotentialDragHandler>(*dragOwner, [&](IInitializePotentialDragHandler& handler) {
        handler.OnInitializePotentialDrag(data);
    });
}

void Drop(glm::vec2 point, PointerEventData& data) {
    if (GameObject* over = TopmostAt(point))
        EventSystem::Execute<IDropHandler>(over, [&](IDropHandler& handler) { handler.OnDrop(data); });
}

// The run of quick presses of one pointer: what its last press landed on, and when.
struct ClickRun {
    Handle<GameObject> target;
    double time = 0;
    int count = 0;
};

std::map<int, ClickRun>& ClickRuns() {
    static auto* runs = new std::map<int, ClickRun>;  // never destroyed
    return *runs;
}

// Counts a press at the object hit into its pointer's run, and tells the event its count and time.
// Real time, so that a paused game still tells a double tap from two taps.
void CountClick(GameObject* hit, int pointerId, PointerEventData& data) {
    GameObject* target = hit;
    GameObject* clickOwner = nullptr;
    if (EventSystem::FindHandler<IPointerClickHandler>(hit, &clickOwner)) target = clickOwner;
    const Engine* engine = Engine::Current();
    const double now = engine ? engine->RealtimeSinceStartup() : 0;
    ClickRun& run = ClickRuns()[pointerId];
    const bool again =
        run.target && run.target.Get() == target && now - run.time < EventSystem::kMultiClickSeconds;
    run.count = again ? run.count + 1 : 1;
    run.target = target;
    run.time = now;
    data.clickCount = run.count;
    data.clickTime = now;
}

}  // namespace

EventSystem::Result EventSystem::Scroll(glm::vec2 point, glm::vec2 delta) {
    Result result;
    result.hit = TopmostAt(point);
    if (!result.hit) return result;
    PointerEventData data;
    data.position = point;
    data.scrollDelta = delta;
    data.pointerEnter = result.hit;
    result.handler =
        Execute<IScrollHandler>(result.hit, [&](IScrollHandler& handler) { handler.OnScroll(data); });
    return result;
}

EventSystem::Result EventSystem::Click(glm::vec2 point) {
    Result result;
    result.hit = PressedHit(point);
    if (!result.hit) return result;
    PointerEventData data;
    data.position = point;
    data.pressPosition = point;
    data.pressEventCamera = PressCamera(result.hit, point);
    // Handlers are looked up again before each event: one may deactivate or destroy the next.
    Handle<GameObject> hit{result.hit};
    Hover hover;
    MoveHover(hover, hit.Get(), data);
    if (hit) CountClick(hit.Get(), data.pointerId, data);
    if (hit) {
        GameObject* downOwner = nullptr;
        FindHandler<IPointerDownHandler>(hit.Get(), &downOwner);
        data.pointerPress = downOwner;
        SetSelectedGameObject(SelectionOf(hit.Get()));
    }
    if (hit) {
        Execute<IPointerDownHandler>(hit.Get(),
                                     [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    }
    if (hit) InitializePotentialDrag(hit.Get(), data);
    if (hit) {
        Execute<IPointerUpHandler>(hit.Get(), [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    }
    if (hit) {
        result.handler = Execute<IPointerClickHandler>(
            hit.Get(), [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    MoveHover(hover, nullptr, data);
    return result;
}

EventSystem::Result EventSystem::Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Result result;
    result.hit = ObjectAt(from);
    if (!result.hit) return result;
    Handle<GameObject> hit{result.hit};
    PointerEventData data;
    data.position = from;
    data.pressPosition = from;
    data.pressEventCamera = PressCamera(result.hit, from);
    Hover hover;
    MoveHover(hover, hit.Get(), data);
    if (hit) SetSelectedGameObject(SelectionOf(hit.Get()));
    if (hit) {
        Execute<IPointerDownHandler>(hit.Get(),
                                     [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    }
    if (hit) InitializePotentialDrag(hit.Get(), data);
    GameObject* dragOwner = nullptr;
    IDragHandler* drag = hit ? FindHandler<IDragHandler>(hit.Get(), &dragOwner) : nullptr;
    Handle<GameObject> dragObject{dragOwner};
    if (drag) {
        result.handler = dragOwner;
        data.pointerDrag = dragOwner;
        data.dragging = true;
        Execute<IBeginDragHandler>(dragOwner, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        steps = std::max(1, steps);
        const glm::vec2 step = (to - from) / static_cast<float>(steps);
        for (int i = 0; i < steps && dragObject; ++i) {
            data.delta = step;
            data.position += step;
            MoveHover(hover, TopmostAt(data.position), data);
            if (!dragObject) break;
            Execute<IDragHandler>(dragObject.Get(), [&](IDragHandler& handler) { handler.OnDrag(data); });
        }
        if (dragObject) Drop(to, data);
        if (dragObject) {
            Execute<IEndDragHandler>(dragObject.Get(),
                                     [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
        }
    }
    data.position = to;
    if (hit) {
        Execute<IPointerUpHandler>(hit.Get(), [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    }
    MoveHover(hover, nullptr, data);
    return result;
}

namespace {

// A pointer that is down: the event data it carries and the objects it talks to.
struct HeldPointer {
    PointerEventData data;
    Handle<GameObject> hit;
    Handle<GameObject> press;
    Handle<GameObject> drag;
    bool moved = false;
    // Shared, so that a handler that lifts or replaces this pointer leaves the walk in progress
    // whole.
    std::shared_ptr<Hover> hover = std::make_shared<Hover>();
};

std::map<int, HeldPointer>& Held() {
    static auto* held = new std::map<int, HeldPointer>;  // never destroyed
    return *held;
}

}  // namespace

EventSystem::Result EventSystem::Press(glm::vec2 point, int pointerId) {
    if (Held().count(pointerId)) ReleasePressed(pointerId);
    Result result;
    result.hit = PressedHit(point);
    if (!result.hit) return result;
    HeldPointer held;
    held.hit = result.hit;
    held.data.position = point;
    held.data.pressPosition = point;
    held.data.pressEventCamera = PressCamera(result.hit, point);
    held.data.pointerId = pointerId;
    GameObject* downOwner = nullptr;
    FindHandler<IPointerDownHandler>(result.hit, &downOwner);
    held.press = downOwner;
    held.data.pointerPress = downOwner;
    // The pointer is down from here: a handler may ask where it stands.
    Handle<GameObject> hit = held.hit;
    const std::shared_ptr<Hover> hover = held.hover;
    held.data.pointerEnter = result.hit;
    CountClick(result.hit, pointerId, held.data);
    Held()[pointerId] = held;
    PointerEventData data = held.data;
    MoveHover(*hover, hit.Get(), data);
    if (!hit) return result;
    SetSelectedGameObject(SelectionOf(hit.Get()));
    if (!hit) return result;
    result.handler = Execute<IPointerDownHandler>(
        hit.Get(), [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    if (hit) InitializePotentialDrag(hit.Get(), data);
    return result;
}

EventSystem::Result EventSystem::MovePressed(glm::vec2 point, int pointerId) {
    Result result;
    auto found = Held().find(pointerId);
    if (found == Held().end()) return result;
    HeldPointer& held = found->second;
    result.hit = held.hit.Get();
    held.data.delta = point - held.data.position;
    held.data.position = point;
    {
        const std::shared_ptr<Hover> hover = held.hover;
        GameObject* over = TopmostAt(point);
        held.data.pointerEnter = over;
        PointerEventData data = held.data;
        MoveHover(*hover, over, data);
        // An exit or enter handler may have released or replaced this pointer.
        found = Held().find(pointerId);
        if (found == Held().end() || found->second.hover != hover) return result;
    }
    HeldPointer& moving = found->second;
    if (!moving.moved) {
        moving.moved = true;
        GameObject* dragOwner = nullptr;
        if (moving.hit && FindHandler<IDragHandler>(moving.hit.Get(), &dragOwner)) {
            moving.drag = dragOwner;
            moving.data.pointerDrag = dragOwner;
            moving.data.dragging = true;
            PointerEventData data = moving.data;
            Execute<IBeginDragHandler>(dragOwner,
                                       [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        }
    }
    // A handler may have released or replaced this pointer: look it up again.
    found = Held().find(pointerId);
    if (found == Held().end()) return result;
    HeldPointer& now = found->second;
    if (!now.drag) return result;
    PointerEventData data = now.data;
    result.handler =
        Execute<IDragHandler>(now.drag.Get(), [&](IDragHandler& handler) { handler.OnDrag(data); });
    return result;
}

EventSystem::Result EventSystem::ReleasePressed(int pointerId) {
    Result result;
    auto found = Held().find(pointerId);
    if (found == Held().end()) return result;
    HeldPointer held = found->second;
    Held().erase(found);
    result.hit = held.hit.Get();
    PointerEventData data = held.data;
    data.delta = {0, 0};
    if (held.drag) {
        Drop(data.position, data);
        result.handler = Execute<IEndDragHandler>(held.drag.Get(),
                                                  [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    if (held.press) {
        GameObject* up = Execute<IPointerUpHandler>(
            held.press.Get(), [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        if (!result.handler) result.handler = up;
    }
    // A click only where it began: the release point must lead to the same click handler.
    GameObject* pressClick = nullptr;
    if (!held.moved && held.hit) FindHandler<IPointerClickHandler>(held.hit.Get(), &pressClick);
    if (pressClick) {
        GameObject* releaseClick = nullptr;
        if (GameObject* over = TopmostAt(data.position))
            FindHandler<IPointerClickHandler>(over, &releaseClick);
        if (releaseClick == pressClick) {
            result.handler = Execute<IPointerClickHandler>(
                pressClick, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        }
    }
    // The finger lifts off whatever it is over.
    MoveHover(*held.hover, nullptr, data);
    return result;
}

GameObject* EventSystem::PressedObject(int pointerId) {
    auto found = Held().find(pointerId);
    return found == Held().end() ? nullptr : found->second.hit.Get();
}

bool EventSystem::AnyPressed() { return !Held().empty(); }

std::optional<glm::vec2> EventSystem::PressedPosition(int pointerId) {
    auto found = Held().find(pointerId);
    if (found == Held().end()) return std::nullopt;
    return found->second.data.position;
}

void EventSystem::ForgetPresses() {
    Held().clear();
    ClickRuns().clear();
}

}  // namespace host
