#include "host/widgets/PhysicsRaycaster.h"

#include <algorithm>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/widgets/RenderTexture.h"

namespace host {

namespace {

std::vector<Handle<PhysicsRaycaster>>& Raycasters() {
    static std::vector<Handle<PhysicsRaycaster>> raycasters;
    return raycasters;
}

std::uint32_t MaskOf(const PhysicsRaycaster& raycaster, const Camera& camera) {
    return raycaster.eventMask & camera.cullingMask;
}

}  // namespace

PhysicsRaycaster::PhysicsRaycaster() { Raycasters().emplace_back(this); }

PhysicsRaycaster::~PhysicsRaycaster() {
    std::erase_if(Raycasters(), [this](const Handle<PhysicsRaycaster>& r) { return !r || r.Get() == this; });
}

Camera* PhysicsRaycaster::eventCamera() const {
    if (!IsActiveAndEnabled()) return nullptr;
    Camera* camera = GetGameObject().GetComponent<Camera>();
    if (!camera || !camera->IsEnabled() || camera->targetTexture) return nullptr;
    return camera;
}

std::optional<PhysicsRaycaster::Hit> PhysicsRaycaster::RaycastAt(glm::vec2 screen) {
    std::optional<Hit> nearest;
    // A handler may add or remove raycasters later; the cast itself calls none.
    const std::vector<Handle<PhysicsRaycaster>> raycasters = Raycasters();
    for (const Handle<PhysicsRaycaster>& raycaster : raycasters) {
        Camera* camera = raycaster ? raycaster->eventCamera() : nullptr;
        if (!camera) continue;
        const std::uint32_t mask = MaskOf(*raycaster, *camera);
        if (mask == 0) continue;
        const Ray ray = camera->ScreenPointToRay(screen);
        const float reach = camera->farClipPlane - camera->nearClipPlane;
        if (!(reach > 0)) continue;
        const std::optional<RaycastHit> hit = Physics::Raycast(ray.origin, ray.direction, reach, mask);
        if (!hit || !hit->gameObject) continue;
        if (!nearest || hit->distance < nearest->distance)
            nearest = Hit{hit->gameObject.Get(), camera, hit->distance};
    }
    return nearest;
}

Camera* PhysicsRaycaster::CameraSeeing(const GameObject& object) {
    const std::uint32_t layer = Physics::LayerMask(object.Layer());
    for (const Handle<PhysicsRaycaster>& raycaster : Raycasters()) {
        Camera* camera = raycaster ? raycaster->eventCamera() : nullptr;
        if (camera && (MaskOf(*raycaster, *camera) & layer) != 0) return camera;
    }
    return nullptr;
}

}  // namespace host
