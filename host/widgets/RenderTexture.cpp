#include "host/widgets/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"

namespace host {

namespace {
std::unique_ptr<RenderTexturePool>& Slot() {
    static std::unique_ptr<RenderTexturePool> pool = std::make_unique<RenderTexturePool>();
    return pool;
}
}  // namespace

std::string RenderTexture::Describe() const { return std::to_string(width_) + "x" + std::to_string(height_); }

RenderTexturePool& RenderTexturePool::Instance() { return *Slot(); }

void RenderTexturePool::ResetForTests() { Slot() = std::make_unique<RenderTexturePool>(); }

RenderTexture& RenderTexturePool::GetTemporary(int width, int height, int depth) {
    for (const auto& target : targets_) {
        if (!target->inUse_ && target->width_ == width && target->height_ == height &&
            target->depth_ == depth) {
            target->inUse_ = true;
            return *target;
        }
    }
    auto& made = targets_.emplace_back(std::make_unique<RenderTexture>(width, height, depth));
    made->inUse_ = true;
    return *made;
}

void RenderTexturePool::ReleaseTemporary(RenderTexture& target) {
    const bool ours =
        std::any_of(targets_.begin(), targets_.end(), [&](const auto& t) { return t.get() == &target; });
    if (!ours || !target.inUse_)
        throw std::invalid_argument("ReleaseTemporary: not a temporary target in use");
    target.inUse_ = false;
}

std::size_t RenderTexturePool::InUse() const {
    return static_cast<std::size_t>(
        std::count_if(targets_.begin(), targets_.end(), [](const auto& t) { return t->inUse_; }));
}

namespace {

std::vector<Handle<Camera>>& Cameras() {
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() { Cameras().emplace_back(this); }

Camera::~Camera() {
    std::erase_if(Cameras(), [this](const Handle<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::main() {
    for (const Handle<Camera>& camera : Cameras()) {
        if (camera && camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag("MainCamera"))
            return camera.Get();
    }
    return nullptr;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 local = glm::vec3(GetTransform().WorldToLocalMatrix() * glm::vec4(world, 1));
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const float aspect = height > 0 ? width / height : 1;
    float x = 0;
    float y = 0;
    if (orthographic) {
        x = local.x / (orthographicSize * aspect);
        y = local.y / orthographicSize;
    } else {
        const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * local.z;
        x = halfHeight != 0 ? local.x / (halfHeight * aspect) : 0;
        y = halfHeight != 0 ? local.y / halfHeight : 0;
    }
    return {(x + 1) / 2 * width, (y + 1) / 2 * height, local.z};
}

}  // namespace host
