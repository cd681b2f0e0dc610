#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace host {

class Renderer;
struct Material;

// Shader swaps and the named inputs of the effect shaders (a dissolve's noise texture, a tint),
// apart from the surface's base textures.
namespace MaterialProperties {

inline constexpr const char* kDissolveTexture = "_DissolveTex";
inline constexpr const char* kTintColor = "_TintColor";

// The renderer's own first material takes the shader of that name; false when it has no material.
bool SwapShader(Renderer& renderer, std::string_view shaderName);

// An empty name clears it.
void SetDissolveTexture(Material& material, std::string texture);
// Empty when none is set.
std::string DissolveTexture(const Material& material);

void SetTintColor(Material& material, const glm::vec4& color);
// None when the material has no tint.
std::optional<glm::vec4> TintColor(const Material& material);

}  // namespace MaterialProperties

}  // namespace host
