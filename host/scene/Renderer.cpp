#include "host/scene/Renderer.h"

#include <set>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host {
namespace {

struct ShaderGlobals {
    std::set<std::string> keywords;
    int maximumLod = -1;  // -1: no ceiling
};

ShaderGlobals& Globals() {
    static ShaderGlobals globals;
    return globals;
}

}  // namespace

Bounds Renderer::GetBounds() const {
    const Transform& transform = GetTransform();
    const glm::vec3 lo = localBounds.Min();
    const glm::vec3 hi = localBounds.Max();
    Bounds world{transform.TransformPoint(lo), {0, 0, 0}};
    for (int i = 1; i < 8; ++i) {
        world.Encapsulate(transform.TransformPoint(
            glm::vec3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z)));
    }
    return world;
}

const std::string& Material::MainTexture() const {
    static const std::string kNone;
    auto it = textures.find(kMainTexture);
    return it == textures.end() ? kNone : it->second;
}

void Material::SetMainTexture(std::string texture) {
    if (texture.empty()) {
        textures.erase(kMainTexture);
    } else {
        textures[kMainTexture] = std::move(texture);
    }
}

Material* Renderer::FindMaterial(std::string_view name) {
    for (Material& material : materials) {
        if (material.name == name) return &material;
    }
    return nullptr;
}

const Material* Renderer::FindMaterial(std::string_view name) const {
    return const_cast<Renderer*>(this)->FindMaterial(name);
}

void Shader::EnableKeyword(const std::string& keyword) { Globals().keywords.insert(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { Globals().keywords.erase(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return Globals().keywords.count(keyword) != 0; }
int Shader::GlobalMaximumLOD() { return Globals().maximumLod; }
void Shader::SetGlobalMaximumLOD(int lod) { Globals().maximumLod = lod; }
void Shader::ResetForTests() { Globals() = ShaderGlobals{}; }

}  // namespace host
