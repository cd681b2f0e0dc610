/*
 * Converts between screen points and the canvas world by leaving the arithmetic to EventSystem and
 * RectTransformUtility; no state is kept.
 */
#include "host/widgets/ScreenPoints.h"

#include "host/widgets/EventSystem.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/RenderTexture.h"

namespace host {

std::optional<glm::vec3> ScreenPoints::ScreenToWorldPoint(const Camera* uiCamera, const glm::vec3& screen) {
    if (uiCamera && uiCamera->targetTexture) return std::nullopt;
    // Only x and y are converted; the caller's z passes through.
    return glm::vec3(EventSystem::ScreenToCanvas(glm::vec2(screen)), screen.z);
}

glm::vec2 ScreenPoints::PointerScreenPosition(const PointerEventData& data) {
    return RectTransformUtility::WorldToScreenPoint(nullptr, glm::vec3(data.position, 0));
}

}  // namespace host
