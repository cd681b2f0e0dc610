#pragma once

#include <glm/glm.hpp>

namespace host {

class Camera;
class GameObject;

// One pointer event, in canvas units.
struct PointerEventData {
    glm::vec2 position{0, 0};
    glm::vec2 pressPosition{0, 0};
    glm::vec2 delta{0, 0};
    int pointerId = 0;
    GameObject* pointerPress = nullptr;  // the object that received the down
    GameObject* pointerDrag = nullptr;   // the object that receives the drag
    GameObject* pointerEnter = nullptr;  // the object the pointer is over (the topmost hit)
    // The camera the press was seen through: a 3D object's raycasting camera; none for a press on
    // the canvases, which lie over the whole screen.
    Camera* pressEventCamera = nullptr;
    bool dragging = false;
    glm::vec2 scrollDelta{0, 0};  // a scroll's amount, in the toolkit's scroll units
    // The press's place in a run of quick presses on the same object: 1 for a press on its own, 2
    // for the second of a double tap, and so on (see EventSystem::kMultiClickSeconds).
    int clickCount = 0;
    double clickTime = 0;  // real time of the press, seconds since the engine started
};

// A selection event: the object selected when it was sent.
struct BaseEventData {
    GameObject* selectedObject = nullptr;
};

// A move of the selection by the navigation keys or a stick.
struct AxisEventData : BaseEventData {
    enum class MoveDirection { Left, Up, Right, Down, None };
    glm::vec2 moveVector{0, 0};
    MoveDirection moveDir = MoveDirection::None;
};

// Components that receive pointer events implement these; the event system sends each event to
// the nearest handler at or above the object hit.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The pointer over an object: enter when it comes over the object or one of its children, exit
// when it leaves them all (or lifts). Each object on the way between the object hit and the one the
// pointer was over before hears it itself; these do not go up to the parents.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// On a press, to the object that would take a drag begun there, before any drag begins.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
// A drag let go over the object (or one of its children).
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Selection: one object at a time is selected; it hears select when it becomes the selected one,
// update-selected once every frame while it stays so, and deselect when another one (or none)
// takes its place.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& data) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& data) = 0;
};
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& data) = 0;
};
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& data) = 0;
};

}  // namespace host
