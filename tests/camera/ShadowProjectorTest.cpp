/*
 * Runs the projector that keeps a light camera above a model and has it draw into a shadow
 * texture. The tests set its target, let frames pass and then read the transform, the camera and
 * the texture, because the work is done by the component's own updates and not by a call. They
 * also cover the single shared instance, which a live projector provides and its destruction
 * clears, and the building of a projector from template text with its default factor.
 */
#include "camera/ShadowProjector.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

class ShadowProjectorTest : public SceneTest {
protected:
    // Registered template components are kept outside the scene, so the registration made by the
    // template test is taken back here.
    ~ShadowProjectorTest() override { host::Template::ResetComponentsForTests(); }
};

TEST_F(ShadowProjectorTest, FollowsItsTargetFromFourUnitsAbove) {
    host::GameObject& model = host::GameObject::Create("Model");
    model.GetTransform().SetPosition({2, 1, -3});
    host::GameObject& shadow = host::GameObject::Create("ShadowProjector");
    auto& projector = shadow.AddComponent<ShadowProjector>();
    EXPECT_FLOAT_EQ(projector.shadowfactor, 0.45f);
    EXPECT_EQ(ShadowProjector::instance(), &projector);
    projector.target = &model;
    Frame();
    // Only the height differs from the model's: 1 plus 4 gives 5, while x and z are copied.
    EXPECT_EQ(shadow.GetTransform().Position(), glm::vec3(2, 5, -3));
    model.GetTransform().SetPosition({-1, 0, 4});
    Frame();
    EXPECT_EQ(shadow.GetTransform().Position(), glm::vec3(-1, 4, 4)) << "every late update";
    host::Engine::Destroy(model);
    // The model goes away during the first frame at the latest, so the second is sure to run the
    // projector with its target gone. It must then keep its last position without touching the
    // dead model.
    Frame();
    Frame();
    EXPECT_EQ(shadow.GetTransform().Position(), glm::vec3(-1, 4, 4)) << "stays where it was without a target";
    host::Engine::Destroy(shadow);
    Frame();
    EXPECT_EQ(ShadowProjector::instance(), nullptr);
}

TEST_F(ShadowProjectorTest, ItsLightCameraRendersIntoTheShadowTexture) {
    auto& projector = host::GameObject::Create("ShadowProjector").AddComponent<ShadowProjector>();
    Frame();
    host::Camera* camera = projector.lightCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 10);
    EXPECT_EQ(camera->clearFlags, host::Camera::ClearFlags::SolidColor);
    // Zero alpha as well as black, so texels that no model covers stay fully transparent in the
    // shadow texture.
    EXPECT_EQ(camera->backgroundColor, glm::vec4(0, 0, 0, 0));
    ASSERT_NE(projector.shadowTex(), nullptr);
    EXPECT_EQ(camera->targetTexture, projector.shadowTex());
    EXPECT_EQ(projector.shadowTex()->Width(), 1024);
    EXPECT_EQ(projector.shadowTex()->Height(), 512);
}

TEST_F(ShadowProjectorTest, TemplatesCarryTheComponent) {
    // Has to come before the templates are parsed and built, since they name the component by its
    // type text.
    ShadowProjector::RegisterTemplateComponent();
    // The second text leaves the factor out and must give the component's own default of 0.45.
    for (const auto& [text, factor] : {std::pair{R"({"name": "ShadowProjector", "components": [
                                          {"type": "ShadowProjector", "shadowfactor": 0.6}]})",
                                                 0.6f},
                                       std::pair{R"({"name": "ShadowProjector", "components": [
                                          {"type": "ShadowProjector"}]})",
                                                 0.45f}}) {
        host::GameObject& copy = host::Template::Parse(text)->Instantiate(nullptr);
        auto* projector = copy.GetComponent<ShadowProjector>();
        ASSERT_NE(projector, nullptr);
        EXPECT_FLOAT_EQ(projector->shadowfactor, factor);
    }
}

}  // namespace
