/*
 * Renders one layer into a texture through a small camera and shows the result on the quad that
 * carries the component. Start finds the camera as a named child of the quad's parent and places
 * both, while Update completes the wiring once a target exists and keeps the parent turned. The
 * component owns the texture and the camera holds a plain pointer to it, so the two must be parted
 * on destruction.
 */
#include "camera/DynamicShadows.h"

#include <glm/vec3.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"

// Defined here because the header only forward-declares RenderTexture, and the unique_ptr needs
// the complete type to delete it.
DynamicShadows::DynamicShadows() = default;
DynamicShadows::~DynamicShadows() = default;

void DynamicShadows::Start() {
    host::GameObject& quad = GetGameObject();
    render = quad.GetComponent<host::Renderer>();
    host::GameObject* parent = quad.Parent();
    container = parent;
    host::GameObject* eye = parent ? parent->FindChild(kCameraName) : nullptr;
    host::Camera* camera = eye ? eye->GetComponent<host::Camera>() : nullptr;
    sCamera = camera;
    if (camera) {
        texShadow = std::make_unique<host::RenderTexture>(kTextureSize, kTextureSize, -1);
        camera->targetTexture = texShadow.get();
        host::Transform& placed = camera->GetTransform();
        placed.SetLocalPosition({2.41f, 4.06f, 3.9f});
        placed.SetLocalEulerAngles({31.7f, -151.8f, -16});
        placed.SetLocalScale({1, 1, 1});
        camera->orthographicSize = 2.15f;
    }
    host::Transform& under = quad.GetTransform();
    under.SetLocalPosition({-0.04f, 0.009f, -1.45f});
    under.SetLocalEulerAngles({-90, 27.17f, 0});
    under.SetLocalScale({1.8f, 1.9f, 0.27f});
    // Overrides any value the field held before Start, including its default of 30.
    angle = 135;
}

void DynamicShadows::Update() {
    host::Camera* camera = sCamera.Get();
    host::GameObject* shadowed = target.Get();
    // The target may be set after Start, so this waits for it. The flag makes the setup run once,
    // and a later change of target does not alter the mask.
    if (!m_initCulling && camera && shadowed) {
        m_initCulling = true;
        // A mask with a single bit: layer 9 gives 1 << 9 = 512, so the camera draws that layer
        // alone.
        camera->cullingMask = 1u << shadowed->Layer();
        if (host::Renderer* quad = render.Get(); quad && !quad->materials.empty() && texShadow)
            quad->materials.front().SetMainTexture(texShadow->Describe());
    }
    // Applied each frame, so a new angle takes effect at the next Update.
    if (host::GameObject* holder = container.Get()) holder->GetTransform().SetEulerAngles({0, angle, 0});
}

// The texture is compared first, so one that other code has since given the camera stays in place.
void DynamicShadows::OnDestroy() {
    // The shadow camera may outlive the texture it draws into.
    if (host::Camera* camera = sCamera.Get(); camera && camera->targetTexture == texShadow.get())
        camera->targetTexture = nullptr;
}

void DynamicShadows::dispose() {
    host::GameObject& quad = GetGameObject();
    // The parent is fetched while the quad is still intact, before its destruction is requested.
    host::GameObject* holder = quad.Parent();
    host::Engine::Destroy(quad);
    if (holder) host::Engine::Destroy(*holder);
    host::Engine::Destroy(*this);
}
