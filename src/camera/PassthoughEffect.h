#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "camera/PostEffectBase.h"
#include "host/scene/Task.h"

// A distortion that swells and settles over a few seconds along two curves of the scene content.
class PassthoughEffect : public PostEffectBase {
public:
    float distortFactor = 1;
    glm::vec2 distortCenter{0.5f, 0.5f};
    std::string NoiseTexture;
    float distortStrength = 1;
    float passThoughTime = 4;
    float currentTime = 0;
    float scaleCurveFactor = 0.2f;
    std::function<float(float)> scaleCurve;
    float distortCurveFactor = 1;
    std::function<float(float)> distortCurve;

    void StartPassThoughEffect();
    void OnRenderImage(host::RenderTexture& source, host::RenderTexture* destination) override;

private:
    host::Task PassThough();
};
