/*
 * Turns the text map in a scene's bundle into ground objects and makes the matching navigation
 * mesh active. Build works in a fixed order: the mesh is baked from triangles that physics holds,
 * so the template has to be instantiated first.
 */
#include "world/scene/SceneMap.h"

#include <memory>
#include <optional>

#include "assets/AssetBundleManager.h"
#include "base/log/DebugUtil.h"
#include "host/anim/ModelTemplate.h"
#include "host/bundle/Bundle.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "world/scene/WorldLayers.h"

namespace {

std::optional<std::string> MapText(int mapScence) {
    // The scene bundle is still loaded while its scene comes in.
    LoadedAssetBundle* loaded =
        AssetBundleManager::GetLoadedAssetBundle("scene_bundle_" + std::to_string(mapScence) + ".bundle");
    if (!loaded || !loaded->assetBundle) return std::nullopt;
    return loaded->assetBundle->LoadText(SceneMap::AssetOf(mapScence));
}

}  // namespace

bool SceneMap::Build(host::Scene& scene, int mapScence) {
    // Done before the early returns, so a failed build does not leave the previous map's mesh
    // active.
    host::NavMesh::SetActive(nullptr);
    const std::optional<std::string> text = MapText(mapScence);
    if (!text) {
        DebugUtil::log("SceneMap: scene " + std::to_string(mapScence) + " has no map", DebugUtil::WARNING);
        return false;
    }
    std::string error;
    const std::optional<host::ModelTemplate> map = host::ModelTemplate::Parse(*text, error);
    if (!map) {
        DebugUtil::log("SceneMap: the map of scene " + std::to_string(mapScence) + " is broken: " + error,
                       DebugUtil::ERROR);
        return false;
    }
    map->Instantiate(scene.Find("Terrain"));
    // The shift turns a layer index into a mask of one bit; an index of 3 would give 8.
    std::shared_ptr<host::NavMesh> mesh =
        host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV));
    // A failed bake is logged but the ground stays: the null mesh is set active and Build still
    // returns true.
    if (!mesh)
        DebugUtil::log(
            "SceneMap: the ground of scene " + std::to_string(mapScence) + " bakes no navigation mesh",
            DebugUtil::ERROR);
    host::NavMesh::SetActive(std::move(mesh));
    return true;
}

void SceneMap::Clear() { host::NavMesh::SetActive(nullptr); }
