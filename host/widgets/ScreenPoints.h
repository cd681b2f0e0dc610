#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace host {

class Camera;
struct PointerEventData;

// Screen points and the world the screens are laid out in, as the camera that renders the screens
// sees them: that camera shows the root canvas over the whole screen, so the world under a screen
// point is the canvas point there (see RectTransformUtility). Screen points are pixels from the
// bottom left (Screen's size).
class ScreenPoints {
public:
    ScreenPoints() = delete;

    // The world point of the screens under the screen point, its z the given depth; nullopt for a
    // camera that renders into a texture, which sees no screen point. None counts as the screens'
    // camera.
    static std::optional<glm::vec3> ScreenToWorldPoint(const Camera* uiCamera, const glm::vec3& screen);
    // Where the pointer of an event stands on the screen (events carry canvas units).
    static glm::vec2 PointerScreenPosition(const PointerEventData& data);
};

}  // namespace host
