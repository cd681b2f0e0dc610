/*
 * Feeds the ripple's settings and its age to a material that redraws the picture; without a
 * material the picture is copied unchanged.
 */
#include "camera/WaterWaveEffect.h"

#include "host/scene/Engine.h"

// Restarting only resets the origin and the clock, so a running ring is replaced.
void WaterWaveEffect::playEffect() {
    startPos = {0.5f, 0.5f, 0, 0};
    host::Engine* engine = host::Engine::Current();
    waveStartTime = engine ? static_cast<float>(engine->Time().time) : 0;
}

void WaterWaveEffect::OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) {
    host::Material* material = _Material();
    if (!material) {
        host::Graphics::Blit(source, destination);
        return;
    }
    host::Engine* engine = host::Engine::Current();
    const float now = engine ? static_cast<float>(engine->Time().time) : 0;
    material->floats["_distanceFactor"] = distanceFactor;
    material->floats["_timeFactor"] = timeFactor;
    material->floats["_totalFactor"] = totalFactor;
    material->floats["_waveWidth"] = waveWidth;
    // The radius grows linearly: 0.5 s after the start at speed 0.8 it is 0.4.
    material->floats["_curWaveDis"] = (now - waveStartTime) * waveSpeed;
    material->colors["_startPos"] = startPos;
    host::Graphics::Blit(source, destination, *material, 0);
}
