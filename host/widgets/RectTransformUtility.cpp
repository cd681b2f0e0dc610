#include "host/widgets/RectTransformUtility.h"

#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"

namespace host {

namespace {

bool SeesTheScreen(const Camera* camera) { return !camera || !camera->targetTexture; }

}  // namespace

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                                        const Camera* camera) {
    if (!SeesTheScreen(camera)) return false;
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    return rect.LocalRect().Contains(local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                              const Camera* camera, glm::vec3& world) {
    if (!SeesTheScreen(camera)) return false;
    const glm::vec2 point = EventSystem::ScreenToCanvas(screen);
    world = glm::vec3(point, rect.GetTransform().Position().z);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                              const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const glm::vec3 inside = rect.GetTransform().InverseTransformPoint(world);
    local = glm::vec2(inside.x, inside.y);
    return true;
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera*, const glm::vec3& world) {
    const glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec2 origin = EventSystem::ScreenToCanvas({0, 0});
    const glm::vec2 far = EventSystem::ScreenToCanvas(size);
    const glm::vec2 span = far - origin;
    if (span.x == 0 || span.y == 0) return glm::vec2(world);
    return (glm::vec2(world) - origin) * (size / span);
}

}  // namespace host
