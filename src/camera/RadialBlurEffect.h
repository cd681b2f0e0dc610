#pragma once

#include <glm/vec2.hpp>

#include "camera/PostEffectBase.h"

// Blurs the picture outwards from a centre (the sprint jump's rush), at a lower resolution.
class RadialBlurEffect : public PostEffectBase {
public:
    float blurFactor = 1;
    float lerpFactor = 0.5f;
    int downSampleFactor = 2;
    glm::vec2 blurCenter{0.5f, 0.5f};

    void OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) override;
};
