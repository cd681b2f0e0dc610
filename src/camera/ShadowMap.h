#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace host

// Depth-map shadows, three parts together: a light camera that draws depth (CreateDepthMap), the
// fitting of that camera around the main camera's view (ShadowUtils) and the receivers that read
// the depth map (ShadowMap).
class ShadowUtils {
public:
    // Fits the orthographic light camera around the main camera's view frustum.
    static void SetLightCamera(const host::Camera& mainCamera, host::Camera& lightCamera);
    // The frustum corners in the light camera's space after the last fit.
    static inline std::vector<glm::vec3> _vList;
};

class CreateDepthMap : public host::Component {
public:
    std::string depthMapShader;
    const host::RenderTexture* depthMap() const { return texture_.get(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::unique_ptr<host::RenderTexture> texture_;
    host::Handle<host::Camera> mainCamera_;
};

class ShadowMap : public host::Component {
public:
    // What the receiver's material takes each time the mesh is about to be drawn.
    void OnWillRenderObject();

protected:
    void Start() override;

private:
    host::Handle<host::Renderer> renderer_;
    host::Handle<host::Camera> lightCamera_;
};
