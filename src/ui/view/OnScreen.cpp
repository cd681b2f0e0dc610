/*
 * Clamps the part's centre to the range in which its half size still fits inside the root canvas,
 * then shifts the anchored position by the difference.
 */
#include "ui/view/OnScreen.h"

#include <algorithm>

#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"

void KeepOnScreen(host::RectTransform& rect) {
    const host::RectTransform* screen = nullptr;
    for (const host::GameObject* at = &rect.GetGameObject(); at && !screen; at = at->Parent()) {
        const auto* canvas = at->GetComponent<host::Canvas>();
        if (canvas && canvas->IsRootCanvas()) screen = at->GetComponent<host::RectTransform>();
    }
    if (!screen) return;
    const host::Rect whole = screen->WorldRect();
    const host::Rect part = rect.WorldRect();
    // A part larger than the screen counts as screen-sized, so the clamp's bounds never cross: on
    // a screen from 0 to 100, a part 140 wide gets half 50, both bounds are 50 and it ends up
    // centred.
    const glm::vec2 half = glm::min(part.size, whole.size) * 0.5f;
    const glm::vec2 centre = part.center();
    const glm::vec2 kept = glm::clamp(centre, whole.min + half, whole.max() - half);
    if (kept != centre) rect.SetAnchoredPosition(rect.AnchoredPosition() + (kept - centre));
}
