/*
 * Reads and writes a material's property maps under fixed keys, where an absent key means the
 * property is unset.
 */
#include "host/scene/MaterialProperties.h"

#include "host/scene/Renderer.h"

namespace host::MaterialProperties {

bool SwapShader(Renderer& renderer, std::string_view shaderName) {
    if (renderer.materials.empty()) return false;
    // Only the shader's name changes; textures, floats and colours stay for the new shader to
    // read.
    renderer.materials.front().shader = std::string(shaderName);
    return true;
}

void SetDissolveTexture(Material& material, std::string texture) {
    if (texture.empty()) {
        material.textures.erase(kDissolveTexture);
    } else {
        material.textures[kDissolveTexture] = std::move(texture);
    }
}

std::string DissolveTexture(const Material& material) {
    // A lookup adds no entry, and a texture cleared with an empty name reads the same as one never
    // set.
    const auto it = material.textures.find(kDissolveTexture);
    return it == material.textures.end() ? std::string() : it->second;
}

void SetTintColor(Material& material, const glm::vec4& color) { material.colors[kTintColor] = color; }

std::optional<glm::vec4> TintColor(const Material& material) {
    const auto it = material.colors.find(kTintColor);
    if (it == material.colors.end()) return std::nullopt;
    return it->second;
}

}  // namespace host::MaterialProperties
