#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/scene/Bounds.h"
#include "host/scene/Component.h"

namespace host {

class Transform;

// An off-screen colour target: its size, depth buffer and samples per pixel, no pixels.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth, int antiAliasing = 1)
        : width_(width), height_(height), depth_(depth), antiAliasing_(antiAliasing) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    // Samples per pixel: 1 draws without multisampling.
    int AntiAliasing() const { return antiAliasing_; }
    bool InUse() const { return inUse_; }
    std::string Describe() const;

private:
    friend class RenderTexturePool;
    int width_;
    int height_;
    int depth_;
    int antiAliasing_;
    bool inUse_ = false;
};

// The pool of temporary targets: a released target is handed out again to the next request of
// the same size, depth and samples.
class RenderTexturePool {
public:
    static RenderTexturePool& Instance();
    static void ResetForTests();

    // Throws std::invalid_argument for samples other than 1, 2, 4 or 8.
    RenderTexture& GetTemporary(int width, int height, int depth = 0, int antiAliasing = 1);
    // Throws std::invalid_argument for a target that is not from this pool or not in use.
    void ReleaseTemporary(RenderTexture& target);

    std::size_t Allocated() const { return targets_.size(); }
    std::size_t InUse() const;

private:
    std::vector<std::unique_ptr<RenderTexture>> targets_;
};

// A line from an origin along a unit direction.
struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera's state and its projection; it renders nothing. The camera looks along its local +z
// with +x to the right of the picture and +y up, whatever way glm's own frame turns: the
// projection below is built for that view (left-handed, like the transform's headings), so screen
// x grows along the camera's Right(). The screen is Screen's size, in pixels from the bottom
// left. The camera's own scale is ignored by the rays and counted by the matrices; cameras are not
// scaled.
class Camera : public Component {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    Camera();
    ~Camera() override;
    // The first enabled camera on an active object tagged "MainCamera", in creation order; nullptr
    // when there is none.
    static Camera* main();
    // A world point on the screen (Screen's size): x and y in pixels from the bottom left, z the
    // distance in front of the camera. The camera looks along its local +z, y up.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The ray from the camera through a screen point (pixels from the bottom left; a z is
    // ignored): it starts on the near plane and runs away from the camera. Through the centre of
    // the screen it runs along Forward(); an orthographic camera's rays are all parallel to it.
    // For a point in front of the camera, WorldToScreenPoint and this agree: the world point lies
    // on the ray through its own screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // The world-to-camera matrix (camera space: +z ahead, +x right, +y up).
    glm::mat4 WorldToCameraMatrix() const;
    // Camera space to clip space, depth -1 at the near plane and 1 at the far plane.
    glm::mat4 ProjectionMatrix() const;
    // Whether any part of a world box may be seen: false only when the box lies wholly outside
    // one of the six planes of the view frustum (near and far planes included). Conservative
    // like every plane test: a box just past a frustum corner can count as visible.
    bool IsVisible(const Bounds& bounds) const;
    // Changes each time what the projections above read changed (the camera's or an ancestor's
    // transform, the projection's settings, the screen's size): for one camera, a point projected
    // or a box tested under the same stamp comes out as before.
    std::uint64_t ViewStamp() const { return CurrentView().stamp; }

    float fieldOfView = 60;
    ClearFlags clearFlags = ClearFlags::Skybox;
    float farClipPlane = 1000;
    float nearClipPlane = 0.3f;
    bool orthographic = false;
    float orthographicSize = 5;
    glm::vec4 backgroundColor{0, 0, 0, 0};
    RenderTexture* targetTexture = nullptr;
    // The rendering layers the camera draws, one bit per layer (Layers::GetMask); all by default.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool Renders(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

private:
    // The matrices a projection needs, worked out again only when what they come from differs:
    // the camera's transform and its ancestors' (their change stamp), the projection's settings
    // and the screen's size. A thousand head bars placed in a frame then invert one matrix.
    struct View {
        std::uint64_t transformStamp = 0;
        std::uint64_t stamp = 0;
        float fieldOfView = 0;
        float nearClipPlane = 0;
        float farClipPlane = 0;
        bool orthographic = false;
        float orthographicSize = 0;
        int width = -1;
        int height = -1;
        glm::mat4 worldToCamera{1};
        glm::mat4 worldToClip{1};
        float tanHalfHeight = 0;
        bool known = false;
    };
    const View& CurrentView() const;
    bool ViewHolds() const;

    mutable View view_;
};

}  // namespace host
