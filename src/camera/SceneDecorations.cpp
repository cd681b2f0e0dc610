/*
 * Small scene components that each act through their own game object. Those with an Update read
 * the clock or the main camera anew every frame, while the others do their work once in Start and
 * keep no watch on later changes.
 */
#include "camera/SceneDecorations.h"

#include <glm/vec3.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RenderTexture.h"

namespace {

// Takes a handle because the object may be destroyed during the wait, in which case nothing
// happens.
host::Task ReactivateAfter(host::Handle<host::GameObject> object, double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (object) object->SetActive(true);
}

}  // namespace

void ScrollUV::Update() {
    host::Renderer* renderer = GetGameObject().GetComponent<host::Renderer>();
    if (!renderer || renderer->materials.empty()) return;
    const float time = static_cast<float>(host::Engine::Require().Time().time);
    // The offset grows with time and is not wrapped: at 10 s and speed 0.5 it is 5.
    renderer->materials.front().colors["_MainTex_ST_offset"] = {time * scrollSpeed_X, time * scrollSpeed_Y, 0,
                                                                0};
}

void LightsBind::Start() { host::Engine::Require().Scenes().DontDestroyOnLoad(GetGameObject()); }

void LightsBind::Update() {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    // Only the yaw is taken from the camera, turned to the opposite side: 30 becomes 210, with
    // pitch and roll held at 0.
    GetGameObject().GetTransform().SetEulerAngles({0, camera->GetTransform().EulerAngles().y + 180, 0});
}

void SnowActive::Start() {
    host::GameObject& object = GetGameObject();
    // Started on the engine, not on this component, because the next line switches this object
    // off.
    host::Engine::Require().StartCoroutine(ReactivateAfter(&object, 0.8));
    object.SetActive(false);
}

void SetParticleSortingLayer::Start() { appliedLayer = sortingLayerName; }

void LiteMirrorKit::Start() {
    host::GameObject* parent = GetGameObject().Parent();
    m_TextureSource = parent ? parent->GetComponent<host::RawImage>() : nullptr;
    host::RawImage* own = GetGameObject().GetComponent<host::RawImage>();
    const host::RawImage* source = m_TextureSource.Get();
    if (!own || !source) return;
    // Copied once, so a texture given to the parent later is not picked up here.
    own->texture = source->texture;
    own->renderTarget = source->renderTarget;
}
