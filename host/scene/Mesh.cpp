/*
 * Counts meshes in one process-wide atomic, up in both constructors and down in the destructor.
 */
#include "host/scene/Mesh.h"

#include <atomic>

#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"

namespace host {

namespace {

std::atomic<std::size_t>& Live() {
    static std::atomic<std::size_t> count{0};
    return count;
}

}  // namespace

Mesh::Mesh() { ++Live(); }

// Written out so that copies are counted too; a new field must be added to this list or copies
// lose it. Assignment makes no mesh, so it leaves the count alone.
Mesh::Mesh(const Mesh& other) : name(other.name), bones(other.bones), bounds(other.bounds) { ++Live(); }

Mesh::~Mesh() { --Live(); }

std::shared_ptr<Mesh> Mesh::Bake(const SkinnedMeshRenderer& renderer) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = renderer.GetGameObject().Name();
    mesh->bones = renderer.bones;
    mesh->bounds = renderer.localBounds;
    return mesh;
}

std::size_t Mesh::LiveCount() { return Live(); }

}  // namespace host
