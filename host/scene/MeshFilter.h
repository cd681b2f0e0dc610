#pragma once

#include <memory>

#include "host/scene/Component.h"
#include "host/scene/Mesh.h"

namespace host {

// The mesh an object's mesh renderer draws. The filter shares ownership of it, so a mesh made for
// one object alone goes with that object.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace host
