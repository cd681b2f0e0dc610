/*
 * Makes a pass's material from its shader name on first request and keeps it, so changing shader
 * later does not affect a material already made.
 */
#include "camera/PostEffectBase.h"

#include "host/scene/ShaderLibrary.h"

host::Material* PostEffectBase::_Material() {
    if (!_material) _material = GenerateMaterial(shader);
    return _material ? &*_material : nullptr;
}

std::optional<host::Material> PostEffectBase::GenerateMaterial(const std::string& shader) {
    if (shader.empty() || !host::ShaderLibrary::IsSupported(shader)) return std::nullopt;
    host::Material material;
    material.name = shader;
    material.shader = shader;
    return material;
}
