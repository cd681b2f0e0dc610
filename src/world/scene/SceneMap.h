#pragma once

#include <string>

namespace host {
class Scene;
}

// The ground of a loaded map. A map's scene bundle carries, beside the scene's description, its
// ground, floors and colliders as a map template (the asset "<number>_map"); it is built under the
// scene's "Terrain" object (a root of the scene without one), and the ground on the "Nav" layer is
// baked into the navigation mesh the agents walk on. A map without that asset, or with one that
// does not parse, has no ground and no navigation mesh; the reason is logged.
namespace SceneMap {
inline std::string AssetOf(int mapScence) { return std::to_string(mapScence) + "_map"; }
// True when the map template was built; the navigation mesh is replaced either way.
bool Build(host::Scene& scene, int mapScence);
// No navigation mesh (logout).
void Clear();
}  // namespace SceneMap
