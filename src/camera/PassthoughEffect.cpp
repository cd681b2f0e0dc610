/*
 * Runs a timed screen distortion: a coroutine samples two curves at each step into distortFactor
 * and distortStrength, and OnRenderImage hands the latest values to the shader. Both end at zero,
 * and without a material the picture is copied unchanged.
 */
#include "camera/PassthoughEffect.h"

#include "host/scene/Engine.h"

void PassthoughEffect::StartPassThoughEffect() {
    // Reset before the coroutine starts, since its loop ends on this value.
    currentTime = 0;
    StartCoroutine(PassThough());
}

host::Task PassthoughEffect::PassThough() {
    while (currentTime < passThoughTime) {
        currentTime += static_cast<float>(host::Engine::Require().Time().deltaTime);
        // Time is added before sampling, so the last step can pass 1: 4.02 of 4 s gives 1.005.
        const float t = passThoughTime > 0 ? currentTime / passThoughTime : 1;
        distortFactor = (scaleCurve ? scaleCurve(t) : 0) * scaleCurveFactor;
        distortStrength = (distortCurve ? distortCurve(t) : 0) * distortCurveFactor;
        co_await host::WaitForSeconds{0};
    }
    distortFactor = 0;
    distortStrength = 0;
}

void PassthoughEffect::OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) {
    host::Material* material = _Material();
    if (!material) {
        host::Graphics::Blit(source, destination);
        return;
    }
    material->textures["_NoiseTex"] = NoiseTexture;
    material->floats["_DistortFactor"] = distortFactor;
    material->colors["_DistortCenter"] = {distortCenter.x, distortCenter.y, 0, 0};
    material->floats["_DistortStrength"] = distortStrength;
    host::Graphics::Blit(source, destination, *material);
}
