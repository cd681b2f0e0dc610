#pragma once

#include <memory>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Camera;
class GameObject;
class Projector;
class RenderTexture;
}  // namespace host

// The shadow under a character: a projector that follows its target from 4 units above and a light
// camera that renders the "Character" layer into a shadow texture. No pixels: the state is kept.
class ShadowProjector : public host::Component {
public:
    static constexpr float kHeight = 4;
    static constexpr int kTextureWidth = 1024;
    static constexpr int kTextureHeight = 512;
    static constexpr const char* kShadowLayer = "Character";

    // The live projector, or nullptr.
    static ShadowProjector* instance();
    // Lets templates carry the component as "ShadowProjector" (with an optional "shadowfactor").
    static void RegisterTemplateComponent();

    // The object whose position the projector follows; the hero when none is set at start.
    host::Handle<host::GameObject> target;
    float shadowfactor = 0.45f;
    // The shader the light camera draws characters with, chosen by their "RenderType" tag.
    std::string shadowReplaceShader;

    host::Camera* lightCamera() const { return lightCamera_.Get(); }
    host::Projector* projector() const { return _projector.Get(); }
    const host::RenderTexture* shadowTex() const { return shadowTex_.get(); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    host::Handle<host::Projector> _projector;
    host::Handle<host::Camera> lightCamera_;
    std::unique_ptr<host::RenderTexture> shadowTex_;
};
