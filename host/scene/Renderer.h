#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "host/scene/Bounds.h"
#include "host/scene/Component.h"

namespace host {

// What a renderer would draw an object's surface with: a shader by name, textures and numbers by
// property name, colours (r, g, b, a) by property name.
struct Material {
    std::string name;
    std::string shader;
    std::map<std::string, std::string> textures;
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> colors;

    // The texture property a shader samples for the surface's base colour.
    static constexpr const char* kMainTexture = "_MainTex";
    // The main texture's name; empty when none is set.
    const std::string& MainTexture() const;
    // An empty name clears it.
    void SetMainTexture(std::string texture);

    // The texture property of a specular map. A material whose shader samples one has the slot,
    // filled or empty.
    static constexpr const char* kSpecTexture = "_SpecTex";
    bool HasTextureSlot(std::string_view property) const;
    // Fills the slot; an empty name leaves it there, empty.
    void SetSlotTexture(const std::string& property, std::string texture);
};

// The order in which material names sort on the platform: letters without regard to case first,
// then by character codes, so "Body" and "body" stay apart but "body" comes before "Eye".
bool MaterialNameLess(std::string_view a, std::string_view b);

// The drawing state of a mesh on its object: on or off (the component's enabled flag), its
// materials, and its bounds in the object's frame. No pixels.
class Renderer : public Component {
public:
    std::vector<Material> materials;
    Bounds localBounds;
    // The baked light map the surface samples (-1 for none) and its scale (x, y) and offset (z, w).
    int lightmapIndex = -1;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};
    // Within its sorting layer, a higher order draws later (over a lower one).
    int sortingOrder = 0;

    // The world box around localBounds.
    Bounds GetBounds() const;
    // Indexes into materials: the first in its place, the others in name order (MaterialNameLess),
    // equal names in their own order.
    std::vector<std::size_t> NameSortedMaterials() const;
    // The first material of that name, or nullptr.
    Material* FindMaterial(std::string_view name);
    const Material* FindMaterial(std::string_view name) const;
};

class MeshRenderer : public Renderer {};

// A mesh bent by bones: the bones by name, found under the model.
class SkinnedMeshRenderer : public Renderer {
public:
    std::vector<std::string> bones;
    std::string rootBone;
};

// Global shader switches and the detail ceiling, as the display-quality setting leaves them.
class Shader {
public:
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
    static int GlobalMaximumLOD();
    static void SetGlobalMaximumLOD(int lod);
    static void ResetForTests();
};

}  // namespace host
