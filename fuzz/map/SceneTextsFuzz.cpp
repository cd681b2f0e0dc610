// The scene record's texts the area map reads: the first byte picks the road (0 a story-line text
// through DescSceneVO::Parse, 1 the extent, base point and frame texts through the map's image
// conversions and its tap scan), the rest is the text (for road 1 three texts separated by a zero
// byte). Nothing crashes or raises past the map; a parsed area has finite numbers.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ScenePo.h"
#include "map/area/DescSceneVO.h"
#include "map/area/MapViewMediator.h"

namespace {

std::vector<std::string> Parts(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() < 3) {
        const std::size_t at = text.find('\0', start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    while (parts.size() < 3) parts.emplace_back();
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        for (const DescSceneVO& area : DescSceneVO::Parse(text)) {
            if (!std::isfinite(area.px) || !std::isfinite(area.pz) || !std::isfinite(area.cr)) std::abort();
            (void)area.IsInRange({0, 0});
        }
        return 0;
    }
    const std::vector<std::string> parts = Parts(text);
    MapViewMediator map;
    ScenePo scene;
    scene.id = 1;
    scene.mapSize = parts[0];
    scene.miniMapBasePoint = parts[1];
    scene.miniMapStaff = parts[2];
    scene.lookDownAngle = 45;
    map.curScenePo = scene;
    map.Size_Image = glm::vec2(256, 256);
    (void)map.ImagePos(1, 2, 0.5f);
    // Without the navigation layer the scan casts nothing; what it parses is what is fuzzed.
    (void)map.TapAt(glm::vec2(128, 128));
    return 0;
}
