/*
 * Each entry is asked for Filled before it is called; an empty one hands over to the host camera.
 */
#include "util/sceneobject/WorldCameraSeams.h"

#include "host/widgets/RenderTexture.h"

host::Camera* WorldCameraSeams::CurCamera() const {
    return getCurCamera.Filled() ? getCurCamera() : host::Camera::main();
}

bool WorldCameraSeams::IsVisible(const host::Bounds& bounds, const host::Camera& camera) const {
    return isVisible.Filled() ? isVisible(bounds, camera) : camera.IsVisible(bounds);
}
