/*
 * Checks the engine's ambient light settings and the materials a renderer carries. The ambient
 * test follows one colour through clamping, rejection and a change of source. The material tests
 * cover lookup by name, the texture slots and an ordering by name that is expressed as indices
 * into the renderer's list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "host/scene/RenderSettings.h"
#include "host/scene/Renderer.h"

namespace {

using RenderSettingsTest = SceneTest;

TEST_F(RenderSettingsTest, AmbientLightComesFromTheSkyOrAFlatColour) {
    host::RenderSettings& render = engine.Render();
    EXPECT_EQ(render.AmbientSource(), host::RenderSettings::AmbientMode::Skybox);

    render.SetAmbientFlat({0.64149f, 0.683161f, 0.7720588f, 1});
    EXPECT_EQ(render.AmbientSource(), host::RenderSettings::AmbientMode::Flat);
    EXPECT_FLOAT_EQ(render.AmbientLight().r, 0.64149f);
    EXPECT_FLOAT_EQ(render.AmbientLight().b, 0.7720588f);

    // Out-of-range components clamp; a colour that is no number changes nothing.
    render.SetAmbientFlat({2, -1, 0.5f, 1});
    EXPECT_EQ(render.AmbientLight(), glm::vec4(1, 0, 0.5f, 1));
    // One component that is not a number rejects the whole colour, so the clamped (1, 0, 0.5) set
    // before it stays instead of a partly updated one.
    render.SetAmbientFlat({std::numeric_limits<float>::quiet_NaN(), 0, 0, 1});
    EXPECT_EQ(render.AmbientLight(), glm::vec4(1, 0, 0.5f, 1));

    render.SetAmbientFromSky();
    EXPECT_EQ(render.AmbientSource(), host::RenderSettings::AmbientMode::Skybox);
    // Going back to the sky changes the source alone; the last flat colour can still be read.
    EXPECT_EQ(render.AmbientLight(), glm::vec4(1, 0, 0.5f, 1));
}

TEST_F(RenderSettingsTest, MaterialsAreFoundByNameAndKeepAMainTexture) {
    auto& renderer = host::GameObject::Create("Body").AddComponent<host::SkinnedMeshRenderer>();
    renderer.materials = {{"body", "MyMobile/Role", {}, {}, {}}, {"face1", "MyMobile/RoleFace", {}, {}, {}}};
    ASSERT_NE(renderer.FindMaterial("face1"), nullptr);
    EXPECT_EQ(renderer.FindMaterial("face9"), nullptr);
    EXPECT_EQ(renderer.FindMaterial("face1")->MainTexture(), "");

    // FindMaterial points into the renderer's own list, so the change shows in materials[1].
    // Growing the vector could leave such a pointer dangling.
    renderer.FindMaterial("face1")->SetMainTexture("1001_1_face_2");
    EXPECT_EQ(renderer.materials[1].MainTexture(), "1001_1_face_2");
    EXPECT_EQ(renderer.materials[1].textures.at(host::Material::kMainTexture), "1001_1_face_2");
    EXPECT_EQ(renderer.materials[0].MainTexture(), "");
    // An empty name erases the entry instead of storing an empty string, so the map ends up with
    // no keys.
    renderer.materials[1].SetMainTexture("");
    EXPECT_TRUE(renderer.materials[1].textures.empty());
}

TEST_F(RenderSettingsTest, MaterialsSortByNameAfterTheFirstLettersBeforeCase) {
    struct Case {
        std::vector<std::string> names;
        std::vector<std::size_t> order;
    };
    // The expected values are positions in the unsorted list. In the first case role_body stays in
    // front and the rest follow as brow (2), Eye (3), face (4), mouth (1); the capital R of
    // Role_Eye does not move it ahead.
    for (const Case& c : std::vector<Case>{
             {{"role_body", "role_mouth", "role_brow", "Role_Eye", "role_face"}, {0, 2, 3, 4, 1}},
             {{"z", "b", "a"}, {0, 2, 1}},
             {{"z", "a"}, {0, 1}},                // the first keeps its place, one other has no order
             {{"x", "body", "Body"}, {0, 2, 1}},  // equal letters: capitals first, as the codes say
             {{}, {}},
         }) {
        SCOPED_TRACE(c.names.size());
        // Each case gets a renderer of its own, since materials are appended and would otherwise
        // pile up from case to case.
        host::SkinnedMeshRenderer& renderer =
            host::GameObject::Create("Body").AddComponent<host::SkinnedMeshRenderer>();
        for (const std::string& name : c.names)
            renderer.materials.push_back({name, "MyMobile/Role", {}, {}, {}});
        EXPECT_EQ(renderer.NameSortedMaterials(), c.order);
    }
    // By character code 'E' (69) would come before 'b' (98). Letters are compared without case
    // first, so b precedes e.
    EXPECT_TRUE(host::MaterialNameLess("body", "Eye"));
    EXPECT_FALSE(host::MaterialNameLess("Eye", "body"));
    // A name must not be less than itself; the standard sorting algorithms require this of a
    // comparison.
    EXPECT_FALSE(host::MaterialNameLess("a", "a"));
}

TEST_F(RenderSettingsTest, ASpecularSlotStaysWhenEmptiedAndTheMainTextureGoes) {
    host::Material material{"body", "MyMobile/RoleSpec", {}, {}, {}};
    EXPECT_FALSE(material.HasTextureSlot(host::Material::kSpecTexture));
    // Assigning an empty name creates the slot here, unlike the main texture, whose entry goes
    // when its name is emptied. Presence of the key and a non-empty name are thus separate facts.
    material.SetSlotTexture(host::Material::kSpecTexture, "");
    EXPECT_TRUE(material.HasTextureSlot(host::Material::kSpecTexture));
    material.SetSlotTexture(host::Material::kSpecTexture, "1001_1_SPEC");
    EXPECT_EQ(material.textures.at(host::Material::kSpecTexture), "1001_1_SPEC");
    material.SetSlotTexture(host::Material::kSpecTexture, "");
    EXPECT_TRUE(material.HasTextureSlot(host::Material::kSpecTexture)) << "a slot the shader samples, empty";
    EXPECT_FALSE(material.HasTextureSlot(host::Material::kMainTexture));
}

}  // namespace
