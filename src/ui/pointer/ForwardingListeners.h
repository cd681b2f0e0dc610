/*
 * Components that turn toolkit input events into calls of std::function slots, so a screen can
 * react to an event without writing a component of its own. A caller obtains a listener through
 * the static Get of its class and assigns the slots it needs; an event whose slot is empty does
 * nothing. The first four classes go through forwarding::Forward and hand over only the object,
 * while UIEventListenerUtil has its own Forward and hands over the event record.
 */
#pragma once

#include <functional>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/widgets/PointerEvents.h"

// Listeners that only hand a pointer event on to the callback the caller set.
namespace forwarding {
using ObjectDelegate = std::function<void(host::GameObject*)>;

// Repeated calls for one object give the same listener, so its callers share the slots: assigning
// a slot replaces what an earlier caller put there.
template <class Listener>
Listener& GetOn(host::GameObject& object) {
    return object.GetOrAddComponent<Listener>();
}

// Calls a copy, because the callback may assign a new function to its own slot or destroy the
// listener, and either would destroy the running function and its captures. The test also matters:
// calling an empty std::function throws std::bad_function_call.
inline void Forward(const ObjectDelegate& callback, host::GameObject& object) {
    if (auto copy = callback) copy(&object);
}
}  // namespace forwarding

// Reports the release only. A caller that also needs the press can use EventTriggerListener, which
// has a slot for both.
class PointUpListener : public host::Component, public host::IPointerUpHandler {
public:
    using VoidDelegate = forwarding::ObjectDelegate;
    static PointUpListener& Get(host::GameObject& object) {
        return forwarding::GetOn<PointUpListener>(object);
    }

    VoidDelegate onUp;

    void OnPointerUp(host::PointerEventData&) override { forwarding::Forward(onUp, GetGameObject()); }
};

// Also receives the drags in between, and ignores them.
class OnStartDragListener : public host::Component,
                            public host::IBeginDragHandler,
                            public host::IDragHandler {
public:
    using VoidDelegate = forwarding::ObjectDelegate;
    static OnStartDragListener& Get(host::GameObject& object) {
        return forwarding::GetOn<OnStartDragListener>(object);
    }

    // Receives the object but not the event record, so the callback cannot read details of the
    // drag from its argument.
    VoidDelegate onBeginDrag;

    void OnBeginDrag(host::PointerEventData&) override { forwarding::Forward(onBeginDrag, GetGameObject()); }
    void OnDrag(host::PointerEventData&) override {}
};

// The counterpart of OnStartDragListener for the end of a drag. It too takes the drags in between
// and drops them, so only onEndDrag reaches the caller.
class OnEndDragListener : public host::Component, public host::IDragHandler, public host::IEndDragHandler {
public:
    using VoidDelegate = forwarding::ObjectDelegate;
    static OnEndDragListener& Get(host::GameObject& object) {
        return forwarding::GetOn<OnEndDragListener>(object);
    }

    VoidDelegate onEndDrag;

    void OnDrag(host::PointerEventData&) override {}
    void OnEndDrag(host::PointerEventData&) override { forwarding::Forward(onEndDrag, GetGameObject()); }
};

// One callback per toolkit event, each called with the listener's object.
class EventTriggerListener : public host::Component,
                             public host::IPointerClickHandler,
                             public host::IPointerDownHandler,
                             public host::IPointerEnterHandler,
                             public host::IPointerExitHandler,
                             public host::IPointerUpHandler,
                             public host::IBeginDragHandler,
                             public host::IDragHandler,
                             public host::IEndDragHandler,
                             public host::IScrollHandler,
                             public host::ISelectHandler,
                             public host::IUpdateSelectedHandler,
                             public host::IInitializePotentialDragHandler {
public:
    using VoidDelegate = forwarding::ObjectDelegate;
    static EventTriggerListener& Get(host::GameObject& object) {
        return forwarding::GetOn<EventTriggerListener>(object);
    }

    // Each slot serves one handler below, and the drag names are turned round: onDragBegin belongs
    // to OnBeginDrag and onDragEnd to OnEndDrag. There is no slot for drop, deselect or move;
    // UIEventListenerUtil has those, but in turn lacks the begin of a drag and the potential drag.
    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onDragEnd,
        onDragBegin, onScroll, onInitializePotentialDrag;

    void OnPointerClick(host::PointerEventData&) override { forwarding::Forward(onClick, GetGameObject()); }
    void OnPointerDown(host::PointerEventData&) override { forwarding::Forward(onDown, GetGameObject()); }
    void OnPointerUp(host::PointerEventData&) override { forwarding::Forward(onUp, GetGameObject()); }
    void OnBeginDrag(host::PointerEventData&) override { forwarding::Forward(onDragBegin, GetGameObject()); }
    void OnDrag(host::PointerEventData&) override { forwarding::Forward(onDrag, GetGameObject()); }
    void OnEndDrag(host::PointerEventData&) override { forwarding::Forward(onDragEnd, GetGameObject()); }
    void OnPointerEnter(host::PointerEventData&) override { forwarding::Forward(onEnter, GetGameObject()); }
    void OnPointerExit(host::PointerEventData&) override { forwarding::Forward(onExit, GetGameObject()); }
    // The record is dropped here, so onScroll learns that a scroll happened but not its direction
    // or amount.
    void OnScroll(host::PointerEventData&) override { forwarding::Forward(onScroll, GetGameObject()); }
    void OnSelect(host::BaseEventData&) override { forwarding::Forward(onSelect, GetGameObject()); }
    void OnUpdateSelected(host::BaseEventData&) override {
        forwarding::Forward(onUpdateSelect, GetGameObject());
    }
    // A separate slot from onDragBegin: setting one does not make the other fire.
    void OnInitializePotentialDrag(host::PointerEventData&) override {
        forwarding::Forward(onInitializePotentialDrag, GetGameObject());
    }
};

// One callback per pointer event, each called with the toolkit's event record.
class UIEventListenerUtil : public host::Component,
                            public host::IPointerClickHandler,
                            public host::IPointerDownHandler,
                            public host::IPointerEnterHandler,
                            public host::IPointerExitHandler,
                            public host::IPointerUpHandler,
                            public host::IDragHandler,
                            public host::IEndDragHandler,
                            public host::IDropHandler,
                            public host::IScrollHandler,
                            public host::ISelectHandler,
                            public host::IDeselectHandler,
                            public host::IUpdateSelectedHandler,
                            public host::IMoveHandler {
public:
    using VoidOpinterEventDelegate = std::function<void(host::PointerEventData&)>;
    using VoidBaseEventDelegate = std::function<void(host::BaseEventData&)>;
    using VoidAxisEventDelegate = std::function<void(host::AxisEventData&)>;
    // This listener is a different component type from EventTriggerListener, so the two keep
    // separate slots even on the same object.
    static UIEventListenerUtil& Get(host::GameObject& object) {
        return forwarding::GetOn<UIEventListenerUtil>(object);
    }

    // The record arrives as a non-const reference, so whatever a callback changes in it is changed
    // in the very record the toolkit passed to the handler. The listener's object is not passed; a
    // callback that needs it has to capture it.
    VoidOpinterEventDelegate onClick, onDown, onEnter, onExit, onUp, onDrag, onDragEnd, onDrop, onScroll;
    // Selection events carry the base record and onMove the axis record, which is why the slots
    // have three different delegate types.
    VoidBaseEventDelegate onSelect, onUpdateSelect, onDeSelect;
    VoidAxisEventDelegate onMove;

    void OnPointerClick(host::PointerEventData& data) override { Forward(onClick, data); }
    void OnPointerDown(host::PointerEventData& data) override { Forward(onDown, data); }
    void OnPointerUp(host::PointerEventData& data) override { Forward(onUp, data); }
    void OnDrag(host::PointerEventData& data) override { Forward(onDrag, data); }
    void OnEndDrag(host::PointerEventData& data) override { Forward(onDragEnd, data); }
    void OnPointerEnter(host::PointerEventData& data) override { Forward(onEnter, data); }
    void OnPointerExit(host::PointerEventData& data) override { Forward(onExit, data); }
    void OnDrop(host::PointerEventData& data) override { Forward(onDrop, data); }
    void OnScroll(host::PointerEventData& data) override { Forward(onScroll, data); }
    void OnSelect(host::BaseEventData& data) override { Forward(onSelect, data); }
    void OnDeselect(host::BaseEventData& data) override { Forward(onDeSelect, data); }
    void OnUpdateSelected(host::BaseEventData& data) override { Forward(onUpdateSelect, data); }
    void OnMove(host::AxisEventData& data) override { Forward(onMove, data); }

private:
    // One template covers the three delegate types, since both the callback and the record type
    // are deduced from the call. Inside this class the name Forward means this function, not the
    // one in the forwarding namespace.
    template <class Callback, class Data>
    static void Forward(const Callback& callback, Data& data) {
        // Copied for the same reason as in forwarding::Forward: a callback that clears its own
        // slot, such as onClick = {}, must not destroy itself while it runs.
        if (auto copy = callback) copy(data);
    }
};
