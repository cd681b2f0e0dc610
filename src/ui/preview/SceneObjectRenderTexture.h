#pragma once

#include <cstdint>

#include "host/scene/GameObject.h"
#include "host/widgets/RenderTexture.h"
#include "ui/preview/CameraSettingParams.h"

// One model preview: a holder under the kit with the model and a private camera that renders
// into an off-screen target shown by a screen image. Holders stand 10 units apart along a
// diagonal, by a running count that never goes back, so that two never overlap.
class SceneObjectRenderTexture {
public:
    SceneObjectRenderTexture(host::Transform& parent, host::GameObject& model, host::RenderTexture& target);
    SceneObjectRenderTexture(host::Transform& parent, host::RenderTexture& target);

    void UpdateSceneObj(host::GameObject& model);
    void UpdateCameraSettingParams(const CameraSettingParams& settings);
    void UpdateModelObjectSettingParams(const ModelObjectSettingParams& settings);
    // Destroys the camera (and the holder with the model when there is one) and hands the target
    // back to the pool.
    void Dispose();

    host::Handle<host::Camera> m_Camera;
    host::Handle<host::GameObject> m_GO;
    host::RenderTexture* m_RT = nullptr;
    host::Handle<host::GameObject> m_Parent;
    std::int32_t clearFlag = 0;
    bool IsLoaded = false;

    static std::int32_t s_IntCount;

private:
    void Build(host::Transform& parent, host::GameObject* model, host::RenderTexture& target);
};
