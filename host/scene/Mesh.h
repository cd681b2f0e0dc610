#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Bounds.h"

namespace host {

class SkinnedMeshRenderer;

// A mesh as the host keeps it: no vertices, only what a renderer and a test can tell apart (its
// name, the bones it was bent by, its bounds in its own frame). A baked copy belongs to whoever
// holds the pointer; the live count is how callers prove that baked copies do not outlive their use.
class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other) = default;
    ~Mesh();

    std::string name;
    std::vector<std::string> bones;
    Bounds bounds;

    // A new mesh holding the renderer's mesh in its current pose.
    static std::shared_ptr<Mesh> Bake(const SkinnedMeshRenderer& renderer);
    // Meshes alive in the process.
    static std::size_t LiveCount();
};

}  // namespace host
