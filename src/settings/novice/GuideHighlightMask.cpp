/*
 * Decides which points the mask catches; with a missing or inactive target it catches the whole
 * screen.
 */
#include "settings/novice/GuideHighlightMask.h"

#include "host/scene/GameObject.h"

bool GuideHighlightMask::IsRaycastLocationValid(glm::vec2 point) const {
    const host::RectTransform* target = arrow.Get();
    if (!target || !target->GetGameObject().ActiveInHierarchy()) return true;
    return !target->WorldRect().Contains(point);
}
