#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace host {

// A Catmull-Rom curve through the points, sampled `resolution` times per section (the ends
// extended by mirroring their neighbour): the points a path move walks after the first one. Fewer
// than two points come back as they are.
std::vector<glm::vec3> CatmullRomSamples(const std::vector<glm::vec3>& through, int resolution);

}  // namespace host
