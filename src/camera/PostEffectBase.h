#pragma once

#include <optional>
#include <string>

#include "host/scene/Renderer.h"
#include "host/widgets/ImageEffect.h"

// The base of the camera image passes: the material made from the pass's shader. A pass whose
// shader is missing or does not run here copies the image through and tries again next frame.
class PostEffectBase : public host::ImageEffect {
public:
    std::string shader;

    // The kept material, made on first need; nullptr while it cannot be made.
    host::Material* _Material();
    static std::optional<host::Material> GenerateMaterial(const std::string& shader);

protected:
    std::optional<host::Material> _material;
};
