// Baked pose copies and the effect shaders' named inputs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/MaterialProperties.h"
#include "host/scene/Mesh.h"
#include "host/scene/MeshFilter.h"
#include "host/scene/Renderer.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

using host::MaterialProperties::DissolveTexture;
using host::MaterialProperties::SetDissolveTexture;
using host::MaterialProperties::SetTintColor;
using host::MaterialProperties::SwapShader;
using host::MaterialProperties::TintColor;

class BakedMeshTest : public SceneTest {};

TEST_F(BakedMeshTest, ABakedCopyHoldsThePoseAndGoesWithTheObjectThatAloneHoldsIt) {
    auto& model = host::GameObject::Create("body");
    auto& skin = model.AddComponent<host::SkinnedMeshRenderer>();
    skin.bones = {"Bip001", "Bip001 Head"};
    skin.localBounds = {{0, 0.9f, 0}, {1, 1.8f, 1}};
    const std::size_t before = host::Mesh::LiveCount();
    std::vector<host::Handle<host::GameObject>> copies;
    for (int i = 0; i < 3; ++i) {
        auto& copy = host::GameObject::Create("copy");
        // The filter is the only holder of the baked mesh, so the mesh can live no longer than its
        // object unless someone copies the pointer.
        copy.AddComponent<host::MeshFilter>().sharedMesh = host::Mesh::Bake(skin);
        copies.emplace_back(copy);
    }
    EXPECT_EQ(host::Mesh::LiveCount(), before + 3);
    // Borrowed from the first copy; it must not be used after that object is destroyed below.
    const host::Mesh& baked = *copies[0]->GetComponent<host::MeshFilter>()->sharedMesh;
    EXPECT_EQ(baked.name, "body");
    EXPECT_EQ(baked.bones, skin.bones);
    EXPECT_EQ(baked.bounds.size, glm::vec3(1, 1.8f, 1));
    // A later pose does not reach an earlier copy.
    skin.bones.push_back("Bip001 Tail");
    // The skin now has three bones and the copy still two, so Bake copies the list rather than
    // refer to it.
    EXPECT_EQ(baked.bones.size(), 2u);
    host::Engine::Destroy(*copies[0]);
    host::Engine::Destroy(*copies[1]);
    // The count is read after a frame, so it holds for destruction that is put off until then;
    // only the third copy is left.
    Frame();
    EXPECT_EQ(host::Mesh::LiveCount(), before + 1);
    // A mesh shared beyond its object outlives it.
    auto kept = copies[2]->GetComponent<host::MeshFilter>()->sharedMesh;
    // kept is taken while the filter still exists, which makes two holders; destroying the object
    // removes one, and the reset below the last.
    host::Engine::Destroy(*copies[2]);
    Frame();
    EXPECT_EQ(host::Mesh::LiveCount(), before + 1);
    kept.reset();
    EXPECT_EQ(host::Mesh::LiveCount(), before);
}

TEST_F(BakedMeshTest, ShaderSwapsAndEffectInputsTouchTheFirstMaterialByName) {
    auto& object = host::GameObject::Create("body");
    auto& renderer = object.AddComponent<host::MeshRenderer>();
    EXPECT_FALSE(SwapShader(renderer, "Unlit/Any")) << "no material to swap";
    renderer.materials = {{"a", "Custom/Avatar", {}, {}, {}}, {"b", "Custom/Avatar", {}, {}, {}}};
    EXPECT_TRUE(SwapShader(renderer, "Unlit/DissolveVF"));
    // Both materials started with the same shader, so a swap that chose by shader name would have
    // changed the second one as well.
    EXPECT_EQ(renderer.materials[0].shader, "Unlit/DissolveVF");
    EXPECT_EQ(renderer.materials[1].shader, "Custom/Avatar");

    // Refers into the vector, so materials must not be reassigned or resized while it is in use.
    host::Material& material = renderer.materials[0];
    EXPECT_EQ(DissolveTexture(material), "");
    SetDissolveTexture(material, "Noise");
    EXPECT_EQ(material.textures.at("_DissolveTex"), "Noise");
    EXPECT_EQ(material.MainTexture(), "") << "the base texture is another input";
    SetDissolveTexture(material, "");
    EXPECT_EQ(material.textures.count("_DissolveTex"), 0u);

    EXPECT_FALSE(TintColor(material).has_value());
    SetTintColor(material, glm::vec4(0, 0, 1, 1));
    // Checked in the map itself too, since a setter and getter sharing a wrong key would still
    // agree.
    EXPECT_EQ(material.colors.at("_TintColor"), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(TintColor(material), glm::vec4(0, 0, 1, 1));
}

}  // namespace
