#pragma once

#include <glm/glm.hpp>

namespace host {

class Camera;
class RectTransform;

// Screen points against widget rectangles. Screen points are pixels from the bottom left (Screen's
// size). The camera that renders the screens shows the root canvas over the whole screen, so a
// screen point lands on the canvas where EventSystem::ScreenToCanvas puts it, whichever camera is
// named (none included): the camera parameter says which camera sees the widget, as callers of
// the toolkit name it, and a camera that renders elsewhere (a target texture) is not one of them.
class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    // Whether the screen point lies inside the rectangle (edges included), through every
    // transform above it.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen,
                                             const Camera* camera = nullptr);
    // The world point under the screen point on the rectangle's plane (z of the rectangle's
    // position). False, with `world` untouched, for a camera that renders into a texture.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                   const Camera* camera, glm::vec3& world);
    // The same point in the rectangle's local space (pivot at 0, 0).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen,
                                                   const Camera* camera, glm::vec2& local);
    // Where a world point of the canvas shows on the screen, in pixels.
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
};

}  // namespace host
