/*
 * Picks the world camera and its visibility test from the filled entries, falling back to the host
 * camera's own.
 */
#include "util/sceneobject/WorldCamera.h"

#include "host/widgets/RenderTexture.h"

host::Camera* WorldCamera::CurCamera() const { return getCurCamera.Filled() ? getCurCamera() : host::Camera::main(); }

bool WorldCamera::IsVisible(const host::Bounds& bounds, const host::Camera& camera) const {
    return isVisible.Filled() ? isVisible(bounds, camera) : camera.IsVisible(bounds);
}
