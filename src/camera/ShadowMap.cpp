/*
 * Each frame the light camera is refitted so that its orthographic box encloses the main camera's
 * whole view frustum, and it draws depth into a texture of its own. Receivers then copy that
 * camera's matrix, clip planes and texture description into their first material just before they
 * are drawn. The two sides share no pointer to each other: they meet through the camera tagged
 * "LightCamera", looked up once in Start.
 */
#include "camera/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/widgets/CameraDrawing.h"
#include "host/widgets/RenderTexture.h"

namespace {

host::Camera* FirstTagged(const char* tag) {
    host::Engine* engine = host::Engine::Current();
    if (!engine) return nullptr;
    for (host::Camera* camera : engine->FindObjectsOfType<host::Camera>())
        if (camera->GetGameObject().Tag() == tag) return camera;
    return nullptr;
}

}  // namespace

// Changes the light camera's position and projection but not its rotation, which decides the
// directions the box is measured along. Example: field of view 90, aspect 2, near 1, far 9 and a
// light facing the same way give half width 18, half height 9 and depths -4 to 4 around the
// centre. The light then moves back 4 and its far plane becomes 8.
void ShadowUtils::SetLightCamera(const host::Camera& mainCamera, host::Camera& lightCamera) {
    const float aspect = host::CameraDrawing::Aspect(mainCamera);
    const float tangent = std::tan(glm::radians(mainCamera.fieldOfView) / 2);
    std::vector<glm::vec3> corners;
    for (float d : {mainCamera.nearClipPlane, mainCamera.farClipPlane}) {
        const float h = tangent * d;
        const float w = aspect * h;
        // Four near corners are pushed first, then four far ones; the averaging below relies on
        // this order.
        for (const glm::vec2 sign : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)})
            corners.push_back(mainCamera.GetTransform().TransformPoint({sign.x * w, sign.y * h, d}));
    }
    glm::vec3 nearCentre(0), farCentre(0);
    for (int i = 0; i < 4; ++i) {
        nearCentre += corners[static_cast<std::size_t>(i)] / 4.0f;
        farCentre += corners[static_cast<std::size_t>(i + 4)] / 4.0f;
    }
    host::Transform& light = lightCamera.GetTransform();
    // The light must stand at the centre before the corners are converted, since their local
    // coordinates depend on its position.
    light.SetPosition((nearCentre + farCentre) / 2.0f);
    _vList.clear();
    for (const glm::vec3& corner : corners) _vList.push_back(light.InverseTransformPoint(corner));
    float maxX = 0, maxY = 0, maxZ = _vList.front().z, minZ = _vList.front().z;
    for (const glm::vec3& point : _vList) {
        maxX = std::max(maxX, std::fabs(point.x));
        maxY = std::max(maxY, std::fabs(point.y));
        maxZ = std::max(maxZ, point.z);
        minZ = std::min(minZ, point.z);
    }
    // Corners behind the light would be clipped, so it backs off until the rearmost one lies at
    // depth 0. The points in _vList keep the values measured before this move.
    if (minZ < 0) {
        light.SetPosition(light.Position() - light.Forward() * std::fabs(minZ));
        maxZ -= minZ;
    }
    lightCamera.orthographic = true;
    lightCamera.orthographicSize = maxY;
    // The size is half the height, so size times aspect gives back maxX; a flat box falls back to
    // 1 to avoid dividing by zero.
    host::CameraDrawing::Of(lightCamera).aspect = maxY > 0 ? maxX / maxY : 1;
    lightCamera.nearClipPlane = 0;
    lightCamera.farClipPlane = std::fabs(maxZ);
}

void CreateDepthMap::Start() {
    host::Camera* camera = GetGameObject().GetComponent<host::Camera>();
    if (camera) {
        host::CameraDrawing& drawing = host::CameraDrawing::Of(*camera);
        drawing.depthTexture = true;
        camera->clearFlags = host::Camera::ClearFlags::SolidColor;
        // White clear colour, so pixels that no mesh covers read 1 in every channel.
        camera->backgroundColor = {1, 1, 1, 1};
        drawing.SetReplacementShader(depthMapShader, "RenderType");
        // Sized from the screen at start and not resized later. This component owns the texture;
        // the camera only points to it.
        texture_ = std::make_unique<host::RenderTexture>(host::Screen::width(), host::Screen::height(), 0);
        camera->targetTexture = texture_.get();
    }
    mainCamera_ = FirstTagged("MainCamera");
}

void CreateDepthMap::LateUpdate() {
    host::Camera* camera = GetGameObject().GetComponent<host::Camera>();
    host::Camera* main = mainCamera_.Get();
    if (camera && main) ShadowUtils::SetLightCamera(*main, *camera);
}

void ShadowMap::Start() {
    renderer_ = GetGameObject().GetComponent<host::Renderer>();
    lightCamera_ = FirstTagged("LightCamera");
}

void ShadowMap::OnWillRenderObject() {
    host::Renderer* renderer = renderer_.Get();
    host::Camera* light = lightCamera_.Get();
    if (!renderer || !light || renderer->materials.empty()) return;
    host::Material& material = renderer->materials.front();
    // Projection stands on the left because glm multiplies column vectors: a point goes to camera
    // space first, then to clip space.
    const glm::mat4 viewProjection = light->ProjectionMatrix() * light->WorldToCameraMatrix();
    // The matrix is passed as four separate vectors, one per glm column, under the names
    // _ViewProjectionMat[0] to [3].
    for (int column = 0; column < 4; ++column)
        material.colors["_ViewProjectionMat[" + std::to_string(column) + "]"] = viewProjection[column];
    material.textures["_DepthMap"] = light->targetTexture ? light->targetTexture->Describe() : std::string();
    material.floats["_NearClip"] = light->nearClipPlane;
    material.floats["_FarClip"] = light->farClipPlane;
}
