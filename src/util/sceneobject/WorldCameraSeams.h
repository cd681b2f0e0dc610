#pragma once

#include "core/seam/Seam.h"
#include "host/scene/Bounds.h"

namespace host {
class Camera;
}

// The camera that draws the world and its frustum test, as the camera controller offers them.
// While the entries are empty the world is drawn by the map camera (the scene's main camera),
// tested against the host camera's own frustum.
struct WorldCameraSeams : SeamOwner<WorldCameraSeams> {
    Seam<host::Camera*()> getCurCamera{this, "getCurCamera", Provider::OrbitCamera};
    Seam<bool(const host::Bounds& bounds, const host::Camera& camera)> isVisible{this, "isVisible",
                                                                                 Provider::OrbitCamera};

    // The current world camera, or none.
    host::Camera* CurCamera() const;
    // Whether the box intersects the camera's view frustum.
    bool IsVisible(const host::Bounds& bounds, const host::Camera& camera) const;
};
