#pragma once

#include <memory>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace host

// A model's fake shadow: a quad under the model shows what a small camera beside it sees of the
// model's layer, and the pair is turned about the up axis to where the light comes from.
class DynamicShadows : public host::Component {
public:
    static constexpr const char* kCameraName = "ShadowsCamera";
    static constexpr int kTextureSize = 512;

    std::unique_ptr<host::RenderTexture> texShadow;
    // Whose layer is shadowed (set by the content).
    host::Handle<host::GameObject> target;
    float angle = 30;
    host::Handle<host::GameObject> container;
    host::Handle<host::Camera> sCamera;
    host::Handle<host::Renderer> render;
    bool m_initCulling = false;

    DynamicShadows();
    ~DynamicShadows() override;

    // Takes the quad, its holder and the component away.
    void dispose();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
