#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace host {

// Debug lines a developer asked to see: the state a renderer would draw, kept for their duration.
class DebugDraw {
public:
    struct Ray {
        glm::vec3 start;
        glm::vec3 direction;
        glm::vec4 color;
        double until;  // engine game time
    };

    // Keeps the ray for `duration` seconds of game time (one frame for 0).
    static void DrawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& color,
                        float duration);
    // The rays still to be shown at the current frame.
    static std::vector<Ray> Rays();
    static void ResetForTests();
};

}  // namespace host
