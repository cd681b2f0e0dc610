/*
 * Works out world bounds, looks up and orders materials, and keeps the global shader switches.
 * Renderer methods compute from the public fields at each call and cache nothing, so changes to
 * those fields show at once. The Shader functions share one process-wide set of keywords and one
 * detail ceiling.
 */
#include "host/scene/Renderer.h"

#include <algorithm>
#include <cctype>
#include <numeric>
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

// Transforms all eight corners, because under rotation the images of the lowest and highest
// corners alone need not span the box.
Bounds Renderer::GetBounds() const {
    const Transform& transform = GetTransform();
    const glm::vec3 lo = localBounds.Min();
    const glm::vec3 hi = localBounds.Max();
    // Starts as a zero-size box at corner 0, not at the origin, which would otherwise be drawn
    // into the result.
    Bounds world{transform.TransformPoint(lo), {0, 0, 0}};
    for (int i = 1; i < 8; ++i) {
        world.Encapsulate(transform.TransformPoint(
            glm::vec3((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z)));
    }
    return world;
}

const std::string& Material::MainTexture() const {
    // Static because the result is returned by reference and must outlive the call.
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

bool Material::HasTextureSlot(std::string_view property) const {
    // Tests for the key, not its value, so a slot filled with an empty name still counts.
    return textures.find(std::string(property)) != textures.end();
}

void Material::SetSlotTexture(const std::string& property, std::string texture) {
    textures[property] = std::move(texture);
}

bool MaterialNameLess(std::string_view a, std::string_view b) {
    // The cast matters: tolower is undefined for negative values, which a plain char may hold.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const auto folded = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                     [&](char x, char y) { return lower(x) < lower(y); });
    if (folded) return true;
    const auto foldedBack = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                         [&](char x, char y) { return lower(x) < lower(y); });
    if (foldedBack) return false;
    // Reached only when the names match without regard to case; "Body" then precedes "body"
    // because 'B' is 66 and 'b' is 98.
    return a < b;
}

std::vector<std::size_t> Renderer::NameSortedMaterials() const {
    std::vector<std::size_t> order(materials.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // With two materials or fewer there is nothing to order after the first, and begin() + 1 would
    // be invalid for none.
    if (order.size() > 2) {
        // Sorts indexes, not materials: "Skin", "eye", "Body" gives 0, 2, 1.
        std::stable_sort(order.begin() + 1, order.end(), [this](std::size_t a, std::size_t b) {
            return MaterialNameLess(materials[a].name, materials[b].name);
        });
    }
    return order;
}

Material* Renderer::FindMaterial(std::string_view name) {
    for (Material& material : materials) {
        // The pointer is into the vector, so adding or removing materials can invalidate it.
        if (material.name == name) return &material;
    }
    return nullptr;
}

const Material* Renderer::FindMaterial(std::string_view name) const {
    // The cast is sound because the other overload modifies nothing.
    return const_cast<Renderer*>(this)->FindMaterial(name);
}

void Shader::EnableKeyword(const std::string& keyword) { Globals().keywords.insert(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { Globals().keywords.erase(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return Globals().keywords.count(keyword) != 0; }
int Shader::GlobalMaximumLOD() { return Globals().maximumLod; }
void Shader::SetGlobalMaximumLOD(int lod) { Globals().maximumLod = lod; }
void Shader::ResetForTests() { Globals() = ShaderGlobals{}; }

}  // namespace host
