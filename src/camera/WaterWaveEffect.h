#pragma once

#include <glm/vec4.hpp>

#include "camera/PostEffectBase.h"

// A ring of ripples spreading over the picture from its start point (teleports).
class WaterWaveEffect : public PostEffectBase {
public:
    float distanceFactor = 60;
    float timeFactor = -30;
    float totalFactor = 1;
    float waveWidth = 0.3f;
    float waveSpeed = 0.8f;
    float waveStartTime = 0;
    glm::vec4 startPos{0.5f, 0.5f, 0, 0};

    // A new ring from the screen centre, now.
    void playEffect();
    void OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) override;
};
