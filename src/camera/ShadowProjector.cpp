/*
 * An overhead camera draws one layer of objects into a texture, and a projector on the same game
 * object casts that texture onto the scene. Start builds the camera and texture and hands them to
 * the projector's material; LateUpdate then moves the object with its target and keeps the
 * projector's volume equal to the camera's. The latest instance to wake is reachable through a
 * file-wide pointer.
 */
#include "camera/ShadowProjector.h"

#include <nlohmann/json.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "host/widgets/CameraDrawing.h"
#include "host/widgets/Projector.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace {

ShadowProjector* gInstance = nullptr;

}  // namespace

ShadowProjector* ShadowProjector::instance() { return gInstance; }

void ShadowProjector::RegisterTemplateComponent() {
    host::Template::RegisterComponent(
        "ShadowProjector", [](host::GameObject& object, const nlohmann::json& properties) {
            ShadowProjector& projector = object.AddComponent<ShadowProjector>();
            // A missing or non-numeric value leaves the member's default of 0.45 in place.
            if (auto it = properties.find("shadowfactor"); it != properties.end() && it->is_number())
                projector.shadowfactor = it->get<float>();
        });
}

void ShadowProjector::Awake() { gInstance = this; }

void ShadowProjector::OnDestroy() {
    // Cleared only by its current holder, so an older projector destroyed after a newer one woke
    // does not wipe out the newer one.
    if (gInstance == this) gInstance = nullptr;
}

void ShadowProjector::Start() {
    _projector = GetGameObject().GetComponent<host::Projector>();
    // A target set beforehand wins over the hero. With neither, the handle stays empty and
    // LateUpdate does nothing until someone sets it.
    if (!target) {
        SceneController* scene = SceneController::instance();
        if (Hero* hero = scene ? scene->hero() : nullptr) target = &hero->GetGameObject();
    }
    // Keeps a repeated start from adding a second camera and replacing the texture the first one
    // draws into.
    if (lightCamera_) return;
    host::Camera& camera = GetGameObject().AddComponent<host::Camera>();
    camera.orthographic = true;
    camera.cullingMask = host::Layers::GetMask({kShadowLayer});
    camera.clearFlags = host::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = {0, 0, 0, 0};
    shadowTex_ = std::make_unique<host::RenderTexture>(kTextureWidth, kTextureHeight, 0, 2);
    camera.targetTexture = shadowTex_.get();
    camera.farClipPlane = 10;
    host::CameraDrawing& drawing = host::CameraDrawing::Of(camera);
    drawing.useOcclusionCulling = false;
    drawing.SetReplacementShader(shadowReplaceShader, "RenderType");
    lightCamera_ = &camera;
    if (host::Projector* projector = _projector.Get()) {
        projector->material.textures["_ShadowTex"] = shadowTex_->Describe();
        // Read once here, so a later change to the shadowfactor member does not reach the
        // material.
        projector->material.floats["_shadowfactor"] = shadowfactor;
        // The layer drawn into the shadow texture is itself ignored, so characters do not receive
        // the projected shadow.
        projector->ignoreLayers = host::Layers::GetMask({"Character", "Effect", "Monster", "Building"});
    }
}

void ShadowProjector::LateUpdate() {
    host::GameObject* followed = target.Get();
    if (!followed) return;
    GetGameObject().GetTransform().SetPosition(followed->GetTransform().Position() +
                                               glm::vec3(0, kHeight, 0));
    host::Projector* projector = _projector.Get();
    host::Camera* camera = lightCamera_.Get();
    if (!projector || !camera) return;
    // Copied each frame so the projected area matches what the camera drew; a mismatch would
    // stretch or shift the shadow.
    projector->aspectRatio = host::CameraDrawing::Aspect(*camera);
    projector->orthographicSize = camera->orthographicSize;
    projector->nearClipPlane = camera->nearClipPlane;
    projector->farClipPlane = camera->farClipPlane;
}
