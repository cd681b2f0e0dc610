#pragma once

#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class MeshRenderer;
}

// Placed by scene content on a root of unmoving meshes: at start the mesh renderers under its
// object are combined into one static batch, kept here.
class StaticBatchingUtilityCombine : public host::Component {
public:
    const std::vector<host::Handle<host::MeshRenderer>>& Batch() const { return batch_; }

protected:
    void Start() override;

private:
    std::vector<host::Handle<host::MeshRenderer>> batch_;
};
