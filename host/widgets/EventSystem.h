#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "host/widgets/PointerEvents.h"

namespace host {

class Graphic;

// Pointer input by hit test. Graphics are hit in draw order: root canvases by sorting order (then
// creation order), nested canvases that override sorting by their own order, and inside a canvas
// depth first, later siblings above earlier ones. A graphic can be hit when it is active and
// enabled, a raycast target, under no canvas group that blocks raycasts, inside its rectangle and
// inside the rectangle of every mask above it, and its hit filter accepts the point.
//
// The 3D world takes part too: a camera with a PhysicsRaycaster casts the ray through the point's
// screen pixel, and the object of the nearest collider it meets is hit (an inactive object or a
// disabled collider is not there to meet; a nearer collider hides the ones behind it). Its picture
// lies among the graphics where the camera's object stands in their draw order: a camera inside a
// canvas (a model shown on a screen) lies over what is drawn before it and under what is drawn
// after it; a camera outside the canvases lies under every graphic. Without such a camera only
// graphics are hit. "The object hit" below is the topmost of the two.
//
// Each event goes to the nearest object at or above the object hit that has a handler for it, and there to
// every enabled component of that object that handles it, in component order (a button and a click listener
// on one object both hear the click). Points are in canvas units (the root canvas's centre is 0, 0).
//
// A pointer is over the object of the topmost graphic under it while it is down: the press enters
// that object and its parents, a move onto another object exits the ones it leaves and enters the
// new ones (up to the nearest parent both share), and the lift exits them all. So a finger that
// slides off a held button tells the button it left, before it is lifted elsewhere.
//
// A press counts its clicks (PointerEventData::clickCount): a press on the object that took the
// pointer's last press, less than kMultiClickSeconds of real time after it, counts one more; any
// other press counts 1. The object is the nearest click handler at or above the object hit (the
// object hit itself when none handles clicks). Down, up and click of one press carry the same count.
class EventSystem {
public:
    static constexpr double kMultiClickSeconds = 0.3;

    // Every graphic under the point, topmost first.
    static std::vector<Graphic*> RaycastAll(glm::vec2 point);
    // A graphic a press can land on, and where: its rectangle (corners in canvas units) and the
    // part of the canvas the masks above it leave open; a press outside either misses it.
    struct HitRegion {
        Graphic* graphic = nullptr;
        glm::vec2 min{0, 0};
        glm::vec2 max{0, 0};
        glm::vec2 clipMin{0, 0};
        glm::vec2 clipMax{0, 0};
    };
    // Every graphic a press can land on somewhere, by the rules RaycastAll follows at a point, in
    // the order it stacks them, the bottom one first; hit filters are not asked (the whole
    // rectangle counts). What a placement that must cover nothing and lie under nothing reads.
    static std::vector<HitRegion> HitRegions();
    // The object a press at the point lands on: the topmost graphic's or 3D object hit there;
    // none for nothing.
    static GameObject* ObjectAt(glm::vec2 point);

    // A screen point (pixels from the bottom left, Screen's size) in canvas units: the screen
    // spans the first active root canvas's reference size, centred on 0, 0 (the screen's own
    // size when there is no canvas, or the screen has none).
    static glm::vec2 ScreenToCanvas(glm::vec2 screen);
    // The screen point of a canvas point: ScreenToCanvas undone.
    static glm::vec2 CanvasToScreen(glm::vec2 point);
    // Whether a press at the screen point would land on a widget: some graphic or 3D object is
    // hit there that does not lie at or under `ignored` (a layer of screen elements that lets
    // presses through to the world, such as head bars). What the world reads before it takes a press.
    static bool IsOverWidget(glm::vec2 screen, const GameObject* ignored = nullptr);
    // Every graphic that could be hit anywhere, in draw order (bottom first).
    static std::vector<Graphic*> DrawOrder();

    struct Result {
        GameObject* hit = nullptr;      // the object hit, or none
        GameObject* handler = nullptr;  // the object that handled the click or drag, or none
    };
    // Enter, down, up, click and exit at one point.
    static Result Click(glm::vec2 point);
    // Down at from, a drag in `steps` equal moves to `to` (the pointer entering and leaving what it
    // passes), the drop over what lies at `to`, then up. No click follows a drag.
    static Result Drag(glm::vec2 from, glm::vec2 to, int steps = 1);
    // A scroll (a mouse wheel) at the point, to the nearest scroll handler at or above the object
    // hit.
    static Result Scroll(glm::vec2 point, glm::vec2 delta);

    // A pointer held down between calls, one per pointer id (a finger). Press sends the down to
    // the object hit and keeps it; MovePressed moves the held pointer (the first move begins a
    // drag on the nearest drag handler at or above the object hit, every move is one drag event);
    // ReleasePressed sends the drop to what lies under the pointer (after a drag), the end of the
    // drag, the up to the pressed object, when the pointer never dragged and the release lands on
    // the same click handler the click, and last the exits. A press also tells the drag handler
    // at or above the object hit that a drag may begin there. A press with an id already down
    // releases the old one first. Each returns the object hit by the press (none when
    // the pointer is not down) and the object that handled the event.
    static Result Press(glm::vec2 point, int pointerId = 0);
    static Result MovePressed(glm::vec2 point, int pointerId = 0);
    static Result ReleasePressed(int pointerId = 0);
    // The object the held pointer pressed, or none (also once it was destroyed).
    static GameObject* PressedObject(int pointerId = 0);
    // Whether any pointer is held down.
    static bool AnyPressed();
    // Where the held pointer stands; nullopt when it is not down.
    static std::optional<glm::vec2> PressedPosition(int pointerId = 0);
    // Forgets every held pointer and the run of clicks of every pointer without sending anything
    // (tests, a new engine).
    static void ForgetPresses();

    // The selected object, or none (a destroyed one reads as none). A press selects the nearest
    // object at or above the object hit that handles select, when that is not a selectable widget
    // that cannot be operated; a press on anything else, or on nothing, leaves none selected.
    static GameObject* CurrentSelected();
    // Deselects the old object and selects the new one (none for nothing); nothing when it is
    // the one already selected. While an object is selected it hears update-selected once per
    // frame of the current engine.
    static void SetSelectedGameObject(GameObject* object);
    // A navigation move sent to the selected object; nothing without one.
    static void Move(AxisEventData::MoveDirection direction);

    // The nearest object at or above `object` with an enabled component implementing Handler.
    template <class Handler>
    static Handler* FindHandler(GameObject* object, GameObject** owner = nullptr);

    // Calls `call(handler)` on every enabled Handler component of the nearest object at or above
    // `object` that has one. Returns that object, or none. A handler may disable or destroy the
    // ones after it: each is checked again just before its call.
    template <class Handler, class Call>
    static GameObject* Execute(GameObject* object, Call&& call);
};

}  // namespace host

#include "host/scene/GameObject.h"

namespace host {

template <class Handler>
Handler* EventSystem::FindHandler(GameObject* object, GameObject** owner) {
    for (GameObject* node = object; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<Handler*>(component.get())) {
                if (owner) *owner = node;
                return handler;
            }
        }
    }
    return nullptr;
}

template <class Handler, class Call>
GameObject* EventSystem::Execute(GameObject* object, Call&& call) {
    GameObject* owner = nullptr;
    if (!FindHandler<Handler>(object, &owner)) return nullptr;
    std::vector<Handle<Component>> receivers;
    for (const auto& component : owner->Components()) {
        if (dynamic_cast<Handler*>(component.get())) receivers.emplace_back(component.get());
    }
    for (const Handle<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(component));
    }
    return owner;
}

}  // namespace host
