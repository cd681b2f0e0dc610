/*
 * Keeps debug rays in one process-wide list, each with the game time it ends at; reading the list
 * first drops those past their end.
 */
#include "host/scene/DebugDraw.h"

#include <algorithm>

#include "host/scene/Engine.h"

namespace host {

namespace {

std::vector<DebugDraw::Ray>& rays() {
    static std::vector<DebugDraw::Ray> all;
    return all;
}

double Now() {
    const Engine* engine = Engine::Current();
    return engine ? engine->Time().time : 0;
}

}  // namespace

void DebugDraw::DrawRay(const glm::vec3& start, const glm::vec3& direction, const glm::vec4& color,
                        float duration) {
    rays().push_back(Ray{start, direction, color, Now() + std::max(0.0f, duration)});
}

std::vector<DebugDraw::Ray> DebugDraw::Rays() {
    const double now = Now();
    // Strictly less: a ray of duration 0 drawn at 2.0 still shows while game time is 2.0.
    std::erase_if(rays(), [now](const Ray& ray) { return ray.until < now; });
    return rays();
}

void DebugDraw::ResetForTests() { rays().clear(); }

}  // namespace host
