#pragma once

#include <cstdint>
#include <functional>

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetEvent.h"

// Drag begin, drag and drag end raise onDragHandler with 1, 2 and 3.
class DragEvent : public host::Component,
                  public host::IBeginDragHandler,
                  public host::IDragHandler,
                  public host::IEndDragHandler {
public:
    using OnDragHandler = host::WidgetEvent<int32_t>;
    OnDragHandler onDragHandler;

    void OnBeginDrag(host::PointerEventData&) override { onDragHandler.Invoke(1); }
    void OnDrag(host::PointerEventData&) override { onDragHandler.Invoke(2); }
    void OnEndDrag(host::PointerEventData&) override { onDragHandler.Invoke(3); }
};

// Forwards the drag and press events to the callbacks that are set.
class DragImage : public host::Component,
                  public host::IBeginDragHandler,
                  public host::IDragHandler,
                  public host::IEndDragHandler,
                  public host::IPointerDownHandler,
                  public host::IPointerUpHandler {
public:
    using Callback = std::function<void(host::PointerEventData&)>;
    Callback beginDrag, endDrag, drag, pointerDown, pointerUp;

    void OnBeginDrag(host::PointerEventData& d) override { Call(beginDrag, d); }
    void OnDrag(host::PointerEventData& d) override { Call(drag, d); }
    void OnEndDrag(host::PointerEventData& d) override { Call(endDrag, d); }
    void OnPointerDown(host::PointerEventData& d) override { Call(pointerDown, d); }
    void OnPointerUp(host::PointerEventData& d) override { Call(pointerUp, d); }

private:
    static void Call(const Callback& callback, host::PointerEventData& d) {
        if (callback) callback(d);
    }
};

// Outlines its rectangle in the scene editor only; nothing in the running client.
class ButtonArea : public host::Component {};

// Its sound calls do nothing.
class BtnOnClickSound : public host::Component {
public:
    void PlaySound() {}
    void PlaySound(bool) {}
};
