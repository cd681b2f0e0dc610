#pragma once

#include "camera/PostEffectBase.h"

// Blurs what lies away from the focal distance. While on it asks its camera for a depth image.
class DepthOfFiled : public PostEffectBase {
public:
    float focalDistance = 10;
    float nearBlurScale = 0;
    float farBlurScale = 50;
    int downSample = 1;
    float samplerScale = 1;

    void OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
