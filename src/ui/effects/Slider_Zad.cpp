#include "ui/effects/Slider_Zad.h"

#include <algorithm>

#include "host/scene/GameObject.h"

void Slider_Zad::OnPointerDown(host::PointerEventData&) {}

void Slider_Zad::OnBeginDrag(host::PointerEventData& data) {
    const host::RectTransform* handle = handleRect.Get();
    bDrag = handle && handle->WorldRect().Contains(data.pressPosition);
}

void Slider_Zad::OnDrag(host::PointerEventData& data) {
    if (bDrag) FollowPointer(data);
}

void Slider_Zad::OnEndDrag(host::PointerEventData& data) {
    if (bDrag && onEndDrag) onEndDrag(data);
    bDrag = false;
}

void Slider_Zad::FollowPointer(const host::PointerEventData& data) {
    if (!IsInteractable()) return;
    const auto* rect = GetGameObject().GetComponent<host::RectTransform>();
    if (!rect) return;
    const host::Rect area = rect->WorldRect();
    if (area.size.x <= 0) return;
    const float t = std::clamp((data.position.x - area.min.x) / area.size.x, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}
