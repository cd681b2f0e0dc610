// The scene texts the area map, the revive and the ring duel read: the first byte picks the road
// (0 a story-line text through DescSceneVO::Parse, 1 the extent, base point and frame texts
// through the map's image conversions and its tap scan, 2 a scene's revive ways against the ways'
// table, 3 the text of record 469 as the ring's corners), the rest is the text (for road 1 three
// texts separated by a zero byte). Nothing crashes or raises past the map; a parsed area has
// finite numbers, every revive way found has its row, and a ring has four corners.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/RelivePo.h"
#include "core/records/ScenePo.h"
#include "features/battle/compete/CompeteProxy.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "map/area/DescSceneVO.h"
#include "map/area/MapViewMediator.h"
#include "map/revive/ReviveMediator.h"
#include "util/sceneobject/SceneObjectUtil.h"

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

// The ways' table of two rows, loaded once for every input, with the engine the table manager's
// object lives in.
void LoadWays() {
    static host::ManualClock clock;
    static host::Engine engine{clock};
    static const bool loaded = [] {
        host::BundleRegistry::SetFolder(WriteTableFolder(
            "scene_texts", StaticDataManager::kNormalBundle,
            {{"Config/Normal/Relive.xml",
              R"(<RECORDS><R id="1" type="1" time="10" manual="1" automatic="0" color="1" name="回城复活"/>)"
              R"(<R id="2" type="2" time="0" manual="0" automatic="0" color="1" name="原地复活"/></RECORDS>)"}}));
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        return true;
    }();
    (void)loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 4 == 2) {
        LoadWays();
        for (const RelivePo& way : ReviveMediator::WaysOf(std::string(text)))
            if (way.id != 1 && way.id != 2) std::abort();
        return 0;
    }
    if (data[0] % 4 == 3) {
        const std::optional<CompeteProxy::Ring> ring = CompeteProxy::RingCorners(std::string(text));
        if (ring) {
            for (int i = 0; i < 4; ++i)
                if (!std::isfinite(ring->x[i]) || !std::isfinite(ring->z[i])) std::abort();
            (void)SceneObjectUtil::isInArea({0, 0}, {ring->x[0], ring->z[0]}, {ring->x[1], ring->z[1]},
                                            {ring->x[2], ring->z[2]}, {ring->x[3], ring->z[3]});
        }
        return 0;
    }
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
