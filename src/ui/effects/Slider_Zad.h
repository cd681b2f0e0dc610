#pragma once

#include <functional>

#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

// A slider that only its handle moves: a tap or a drag that starts on the track does nothing.
class Slider_Zad : public host::Slider,
                   public host::IPointerDownHandler,
                   public host::IBeginDragHandler,
                   public host::IDragHandler,
                   public host::IEndDragHandler {
public:
    std::function<void(host::PointerEventData&)> onEndDrag;
    bool bDrag = false;
    // The handle's rectangle; a drag counts only when it begins inside it.
    host::Handle<host::RectTransform> handleRect;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnBeginDrag(host::PointerEventData& data) override;
    void OnDrag(host::PointerEventData& data) override;
    void OnEndDrag(host::PointerEventData& data) override;

private:
    // The slider's own drag: the value follows the pointer across the slider's rectangle.
    void FollowPointer(const host::PointerEventData& data);
};
