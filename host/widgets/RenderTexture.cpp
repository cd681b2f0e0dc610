/*
 * Keeps a pool of off-screen targets and turns camera state into screen points, rays and
 * visibility answers. A target leaves the pool through GetTemporary and comes back through
 * ReleaseTemporary, which only flips its in-use flag, so the pool keeps what it allocates. Cameras
 * enter a shared list when built and leave it when destroyed, and main() searches that list.
 * World-to-screen projection, visibility tests and the view stamp go through one cached view per
 * camera, while rays are worked out afresh from the transform and Screen's size.
 */
#include "host/widgets/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/ext/matrix_clip_space.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/widgets/ScreenProjection.h"

namespace host {

namespace {
// Built on first use and held by pointer, so that ResetForTests can swap in a new pool.
std::unique_ptr<RenderTexturePool>& Slot() {
    static std::unique_ptr<RenderTexturePool> pool = std::make_unique<RenderTexturePool>();
    return pool;
}
}  // namespace

std::string RenderTexture::Describe() const { return std::to_string(width_) + "x" + std::to_string(height_); }

RenderTexturePool& RenderTexturePool::Instance() { return *Slot(); }

// The old pool is destroyed with its targets, so a RenderTexture reference taken before the reset
// must not be used after it.
void RenderTexturePool::ResetForTests() { Slot() = std::make_unique<RenderTexturePool>(); }

RenderTexture& RenderTexturePool::GetTemporary(int width, int height, int depth, int antiAliasing) {
    if (antiAliasing != 1 && antiAliasing != 2 && antiAliasing != 4 && antiAliasing != 8)
        throw std::invalid_argument("GetTemporary: samples must be 1, 2, 4 or 8, not " +
                                    std::to_string(antiAliasing));
    // The first free target that matches in all four values is reused: after a 256x256 target with
    // depth 0 is released, a request for 256x256 with depth 24 still allocates.
    for (const auto& target : targets_) {
        if (!target->inUse_ && target->width_ == width && target->height_ == height &&
            target->depth_ == depth && target->antiAliasing_ == antiAliasing) {
            target->inUse_ = true;
            return *target;
        }
    }
    // Each target has its own heap allocation, so references already handed out stay valid when
    // the vector grows.
    auto& made = targets_.emplace_back(std::make_unique<RenderTexture>(width, height, depth, antiAliasing));
    made->inUse_ = true;
    return *made;
}

void RenderTexturePool::ReleaseTemporary(RenderTexture& target) {
    // Ownership is tested by address, and first, so the in-use flag is read only on a target of
    // this pool. Releasing the same target twice in a row throws the second time.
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
    // Handles that no longer resolve are swept out together with this camera's own.
    std::erase_if(Cameras(), [this](const Handle<Camera>& c) { return !c || c.Get() == this; });
}

Camera* Camera::main() {
    for (const Handle<Camera>& camera : Cameras()) {
        if (camera && camera->IsActiveAndEnabled() && camera->GetGameObject().CompareTag("MainCamera"))
            return camera.Get();
    }
    return nullptr;
}

// Compares every input of the cached view for exact equality. A new setting that feeds the
// matrices must be added here, to View and to CurrentView, or a stale view would be served.
// Colours, clear flags and the culling mask are left out because no matrix depends on them.
bool Camera::ViewHolds() const {
    const View& view = view_;
    return view.known && view.fieldOfView == fieldOfView && view.nearClipPlane == nearClipPlane &&
           view.farClipPlane == farClipPlane && view.orthographic == orthographic &&
           view.orthographicSize == orthographicSize && view.width == Screen::width() &&
           view.height == Screen::height() && view.transformStamp == GetTransform().WorldChangeStamp();
}

// Refreshes the cache on demand, which is why view_ is mutable. While the inputs hold, the same
// stamp comes back; a change draws the next number, so the first view drawn gets 1 and the default
// 0 is never a real stamp.
const Camera::View& Camera::CurrentView() const {
    if (ViewHolds()) return view_;
    // Drawn across all cameras, so that no two views share one.
    static std::uint64_t views = 0;
    View& view = view_;
    view.transformStamp = GetTransform().WorldChangeStamp();
    view.stamp = ++views;
    view.fieldOfView = fieldOfView;
    view.nearClipPlane = nearClipPlane;
    view.farClipPlane = farClipPlane;
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    view.width = Screen::width();
    view.height = Screen::height();
    view.worldToCamera = GetTransform().WorldToLocalMatrix();
    view.worldToClip = ProjectionMatrix() * view.worldToCamera;
    // Half the picture's height at distance 1: a field of view of 60 degrees gives tan(30°), about
    // 0.577.
    view.tanHalfHeight = std::tan(glm::radians(fieldOfView) / 2);
    view.known = true;
    return view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    // CurrentView has just matched the cache to the live settings, so passing the live fields and
    // Screen's size below agrees with the cached matrix.
    const View& view = CurrentView();
    return ScreenPointOf(view.worldToCamera, view.tanHalfHeight, orthographic, orthographicSize, Screen::width(),
                         Screen::height(), world);
}

namespace {

// A screen without width or height counts as square, which keeps a division by zero out of the
// projection.
float AspectOfScreen() {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    return height > 0 && width > 0 ? width / height : 1;
}

}  // namespace

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Pixels become -1 to 1 across the screen: on a width of 1920, x = 480 gives -0.5 and x = 960
    // gives 0. A screen of no size uses the centre.
    const float x = width > 0 ? screen.x / width * 2 - 1 : 0;
    const float y = height > 0 ? screen.y / height * 2 - 1 : 0;
    const float aspect = AspectOfScreen();
    const Transform& transform = GetTransform();
    const glm::quat rotation = transform.Rotation();
    Ray ray;
    if (orthographic) {
        // orthographicSize is half the height of the view: with size 5 and aspect 2, the right
        // edge of the screen starts its ray 10 units to the side.
        const glm::vec3 local(x * orthographicSize * aspect, y * orthographicSize, nearClipPlane);
        ray.origin = transform.Position() + rotation * local;
        ray.direction = glm::normalize(rotation * glm::vec3(0, 0, 1));
        return ray;
    }
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
    // The point has depth 1, so multiplying it by nearClipPlane below puts the origin at exactly
    // that depth along the camera's forward axis, even for rays off the centre.
    const glm::vec3 local(x * halfHeight * aspect, y * halfHeight, 1);
    ray.origin = transform.Position() + rotation * (local * nearClipPlane);
    ray.direction = glm::normalize(rotation * local);
    return ray;
}

glm::mat4 Camera::WorldToCameraMatrix() const { return GetTransform().WorldToLocalMatrix(); }

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = AspectOfScreen();
    if (orthographic) {
        return glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                               orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

// The planes come from the world-to-clip matrix, so the world box is tested as it is, without
// being moved into camera space.
bool Camera::IsVisible(const Bounds& bounds) const { return FrustumPlanes(CurrentView().worldToClip).MaySee(bounds); }

}  // namespace host
