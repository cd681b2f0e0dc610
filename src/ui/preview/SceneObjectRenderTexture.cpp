/*
 * Builds a preview from a holder, a camera and an optional model, then applies settings to
 * whichever of them still exist. Both constructors go through Build, and a model can be added
 * later with UpdateSceneObj. The running count places each new holder, and Dispose takes the
 * pieces down and returns the target.
 */
#include "ui/preview/SceneObjectRenderTexture.h"

#include "host/scene/Engine.h"

std::int32_t SceneObjectRenderTexture::s_IntCount = 0;

SceneObjectRenderTexture::SceneObjectRenderTexture(host::Transform& parent, host::GameObject& model,
                                                   host::RenderTexture& target) {
    Build(parent, &model, target);
}

SceneObjectRenderTexture::SceneObjectRenderTexture(host::Transform& parent, host::RenderTexture& target) {
    Build(parent, nullptr, target);
}

void SceneObjectRenderTexture::Build(host::Transform& parent, host::GameObject* model,
                                     host::RenderTexture& target) {
    // Without a model the two objects are named just "Camera_" and "GORT_".
    const std::string suffix = model ? model->Name() : std::string();
    host::GameObject& cameraObject = host::GameObject::Create("Camera_" + suffix);
    m_Camera = &cameraObject.AddComponent<host::Camera>();
    host::GameObject& holder = host::GameObject::Create("GORT_" + suffix, &parent.GetGameObject());
    const int n = s_IntCount;
    // The fourth preview, with n = 3, stands at (-30, 30, 0) relative to the parent.
    holder.GetTransform().SetLocalPosition(
        glm::vec3(static_cast<float>(-10 * n), static_cast<float>(10 * n), 0));
    m_Parent = &holder;
    if (model) model->SetParent(&holder, true);
    cameraObject.SetParent(&holder, true);
    // Comes after the parenting, so that the local placement it writes is measured from the
    // holder.
    UpdateCameraSettingParams(CameraSettingParams{});
    if (model) {
        // Must be set before the next call, which returns without effect while m_GO is empty.
        m_GO = model;
        UpdateModelObjectSettingParams(ModelObjectSettingParams{});
    }
    m_RT = &target;
    m_Camera->targetTexture = &target;
    ++s_IntCount;
}

void SceneObjectRenderTexture::UpdateSceneObj(host::GameObject& model) {
    if (m_Parent) model.SetParent(m_Parent.Get(), true);
    m_GO = &model;
    // The new model starts from the default placement; settings applied to an earlier one are not
    // carried over, so callers apply theirs afterwards.
    UpdateModelObjectSettingParams(ModelObjectSettingParams{});
}

void SceneObjectRenderTexture::UpdateCameraSettingParams(const CameraSettingParams& settings) {
    if (!m_Camera) return;
    host::Camera& camera = *m_Camera;
    camera.clearFlags = settings.ClearFlags;
    camera.fieldOfView = settings.FieldOfView;
    camera.orthographic = settings.mode == 2;
    // Written in perspective mode too, where the orthographic flag is false.
    camera.orthographicSize = settings.size;
    camera.farClipPlane = settings.FarClipPlane;
    camera.nearClipPlane = settings.NearClipPlane;
    host::Transform& transform = camera.GetTransform();
    transform.SetLocalPosition(settings.LocalPosition);
    transform.SetLocalEulerAngles(settings.LocalEulerAngles);
    transform.SetLocalScale(settings.LocalScale);
}

void SceneObjectRenderTexture::UpdateModelObjectSettingParams(const ModelObjectSettingParams& settings) {
    // Settings given before a model is present are dropped, not stored for later.
    if (!m_GO) return;
    host::Transform& transform = m_GO->GetTransform();
    transform.SetLocalPosition(settings.LocalPosition);
    transform.SetLocalEulerAngles(settings.LocalEulerAngles);
    transform.SetLocalScale(settings.LocalScale);
}

void SceneObjectRenderTexture::Dispose() {
    if (m_Camera) host::Engine::Destroy(*m_Camera);
    // Only the holder this record made goes (with the model and the camera's object in it): a model
    // that was moved elsewhere meanwhile must not take its new parent down.
    if (m_GO && m_Parent) host::Engine::Destroy(*m_Parent);
    if (m_RT) {
        try {
            host::RenderTexturePool::Instance().ReleaseTemporary(*m_RT);
        } catch (const std::exception&) {
            // A target the pool does not take back is forgotten all the same.
        }
    }
    // Cleared so that a second Dispose does not release the same target again.
    m_RT = nullptr;
}
