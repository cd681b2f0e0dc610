#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Component.h"

namespace host {

// An off-screen colour target: its size and a name, no pixels.
class RenderTexture {
public:
    RenderTexture(int width, int height, int depth) : width_(width), height_(height), depth_(depth) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    bool InUse() const { return inUse_; }
    std::string Describe() const;

private:
    friend class RenderTexturePool;
    int width_;
    int height_;
    int depth_;
    bool inUse_ = false;
};

// The pool of temporary targets: a released target is handed out again to the next request of
// the same size.
class RenderTexturePool {
public:
    static RenderTexturePool& Instance();
    static void ResetForTests();

    RenderTexture& GetTemporary(int width, int height, int depth = 0);
    // Throws std::invalid_argument for a target that is not from this pool or not in use.
    void ReleaseTemporary(RenderTexture& target);

    std::size_t Allocated() const { return targets_.size(); }
    std::size_t InUse() const;

private:
    std::vector<std::unique_ptr<RenderTexture>> targets_;
};

// A camera's state; it renders nothing.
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

    float fieldOfView = 60;
    ClearFlags clearFlags = ClearFlags::Skybox;
    float farClipPlane = 1000;
    float nearClipPlane = 0.3f;
    bool orthographic = false;
    float orthographicSize = 5;
    glm::vec4 backgroundColor{0, 0, 0, 0};
    RenderTexture* targetTexture = nullptr;
};

}  // namespace host
