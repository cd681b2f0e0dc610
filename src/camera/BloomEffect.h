#pragma once

#include <glm/vec4.hpp>

#include "camera/PostEffectBase.h"

// Bright parts of the picture bleed light: a bright pass, a two-way blur at a lower resolution and
// a combine over the original.
class BloomEffect : public PostEffectBase {
public:
    int downSample = 1;
    float samplerScale = 1;
    glm::vec4 colorThreshold{0.5f, 0.5f, 0.5f, 1};
    glm::vec4 bloomColor{1, 1, 1, 1};
    float bloomFactor = 0.5f;

    void OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) override;
};
