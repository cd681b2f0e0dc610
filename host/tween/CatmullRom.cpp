/*
 * Samples a uniform Catmull-Rom spline section by section, giving (points - 1) x resolution
 * samples that pass through each given point after the first.
 */
#include "host/tween/CatmullRom.h"

#include <cstddef>

namespace host {

std::vector<glm::vec3> CatmullRomSamples(const std::vector<glm::vec3>& through, int resolution) {
    // A resolution below 1 also returns the input, first point included.
    if (through.size() < 2 || resolution < 1) return through;
    std::vector<glm::vec3> samples;
    const auto at = [&](long i) -> glm::vec3 {
        const long last = static_cast<long>(through.size()) - 1;
        // Signed indices let a section ask for its neighbour at -1. For x at 0 and 10 the mirrored
        // ends are -10 and 20, and resolution 2 yields 5 and 10.
        if (i < 0) return through[0] * 2.0f - through[1];
        if (i > last)
            return through[static_cast<std::size_t>(last)] * 2.0f -
                   through[static_cast<std::size_t>(last - 1)];
        return through[static_cast<std::size_t>(i)];
    };
    for (long section = 0; section + 1 < static_cast<long>(through.size()); ++section) {
        const glm::vec3 p0 = at(section - 1), p1 = at(section), p2 = at(section + 1), p3 = at(section + 2);
        // Starts at 1 because t = 0 would repeat the end of the previous section.
        for (int step = 1; step <= resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            const float t2 = t * t, t3 = t2 * t;
            samples.push_back(0.5f *
                              (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                               (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    return samples;
}

}  // namespace host
