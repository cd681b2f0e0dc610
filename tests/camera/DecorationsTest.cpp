// The scene decoration scripts: grass bend points and their release, the simple grass's sway,
// the particle fade-out, delayed destruction and the fitted light camera.

#include <gtest/gtest.h>

#include <cmath>

#include "base/singleton/TestReset.h"
#include "camera/CameraDissolution.h"
#include "camera/GrassEffect.h"
#include "camera/ParticleFadeoutEffect.h"
#include "camera/RegisterCameraClasses.h"
#include "camera/SceneDecorations.h"
#include "camera/ShadowMap.h"
#include "camera/StaticBatchingUtilityCombine.h"
#include "host/scene/Renderer.h"
#include "host/scene/ShaderLibrary.h"
#include "host/scene/Transform.h"
#include "host/widgets/CameraDrawing.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "tests/host/scene/SceneFixture.h"
#include "util/sceneobject/DelayDestroy.h"
#include "util/timer/TimerController.h"

namespace {

// The grass, fade-out and delay tests depend on frame time, so the fixture steps the numbered
// timers once a frame and puts a hero at the default position, which the grass components get as
// their target. The shader library and the singletons outlive a test, so the destructor clears
// both before the next one starts.
class DecorationsTest : public SceneTest {
protected:
    DecorationsTest() {
        host::ShaderLibrary::Add({GrassEffect::kSwingShader, true, {}});
        engine.AddFrameCallback([] { TimerController::getInstance().update(); });
        hero = &host::GameObject::Create("hero");
    }
    ~DecorationsTest() override {
        host::ShaderLibrary::ResetForTests();
        TestReset::All();
    }
    host::Renderer& Grass(host::GameObject& grass, const char* shader = "Grass/Plain") {
        auto& renderer = grass.AddComponent<host::MeshRenderer>();
        renderer.materials.push_back(host::Material{"grass", shader, {}, {}, {}});
        return renderer;
    }
    // Returns -1 in all four parts when the slot was never written. A slot that was written and
    // then released holds zero, so a test can tell the two apart.
    static glm::vec4 Point(const host::Renderer& renderer, int slot) {
        const auto& colors = renderer.materials[0].colors;
        auto it = colors.find("_PosArray[" + std::to_string(slot) + "]");
        return it == colors.end() ? glm::vec4(-1) : it->second;
    }
    // Runs whole frames of 0.02 s and rounds up, so 0.05 takes three. The 1e-9 slack absorbs the
    // rounding error of the repeated addition, which could otherwise add one frame too many and
    // shift the timelines below.
    void Seconds(double seconds) {
        for (double gone = 0; gone < seconds - 1e-9; gone += 0.02) Frame(0.02);
    }
    host::GameObject* hero = nullptr;
};

// The clock matters here. The first point is set at 0.02 s and the second at 1.02 s. The check at
// 2.06 s finds the first 2.04 s old and gone, and the second 1.04 s old and still there.
TEST_F(DecorationsTest, GrassBendPointsLieApartAndGoAfterTwoSeconds) {
    host::GameObject& meadow = host::GameObject::Create("grass");
    host::Renderer& renderer = Grass(meadow);
    meadow.AddComponent<GrassEffect>().m_targetHero = hero;
    hero->GetTransform().SetPosition({1.5f, 0, 0});
    Frame(0.02);
    EXPECT_EQ(renderer.materials[0].shader, GrassEffect::kSwingShader);
    EXPECT_EQ(Point(renderer, 1), glm::vec4(1.5f, 0, 0, 0));
    // The hero is now 0.4 from the first point, too near for another one. Slot 2 reads zero and
    // not -1, so unused slots are written as well.
    hero->GetTransform().SetPosition({1.9f, 0, 0});
    Frame(0.02);
    EXPECT_EQ(Point(renderer, 2), glm::vec4(0)) << "within 1 of a point: no new one";
    Seconds(0.96);
    hero->GetTransform().SetPosition({-1.2f, 0, 0.8f});
    Frame(0.02);
    EXPECT_EQ(Point(renderer, 2), glm::vec4(-1.2f, 0, 0.8f, 0));
    Seconds(1.04);
    EXPECT_EQ(Point(renderer, 1), glm::vec4(0)) << "the first point went after 2 s";
    EXPECT_EQ(Point(renderer, 2), glm::vec4(-1.2f, 0, 0.8f, 0)) << "the second still lives";
    // The hero leaves at about 2.06 s. The checks at 3.96 s and 4.16 s lie on either side of the
    // two seconds after which the material gets its own shader back.
    hero->GetTransform().SetPosition({5, 0, 0});
    Seconds(1.9);
    EXPECT_EQ(renderer.materials[0].shader, GrassEffect::kSwingShader);
    Seconds(0.2);
    EXPECT_EQ(renderer.materials[0].shader, "Grass/Plain") << "its shader back 2 s after the hero left";
    EXPECT_EQ(Point(renderer, 2), glm::vec4(0));
}

// The sway is at full strength, 0.06 on each axis, while the hero stands at the grass. It drops to
// 0.04 once he is away, then loses 0.002 a second for ten seconds and stays at 0.02.
TEST_F(DecorationsTest, SimpleGrassSwayDiesDownInTenSteps) {
    host::GameObject& grass = host::GameObject::Create("grass");
    host::Renderer& renderer = Grass(grass);
    grass.AddComponent<GrassEffectSimple>().m_targetHero = hero;
    Frame(0.02);
    EXPECT_EQ(renderer.materials[0].colors.at("_Direction"), glm::vec4(0.06f, 0.06f, 0.06f, 0));
    hero->GetTransform().SetPosition({5, 0, 0});
    Frame(0.02);
    EXPECT_NEAR(renderer.materials[0].colors.at("_Direction").x, 0.04f, 1e-6);
    // These three frames move the samples past the moment of each step, so every whole second in
    // the loop holds exactly one step and no check falls on a boundary.
    Seconds(0.06);
    for (int step = 1; step <= 10; ++step) {
        Seconds(1);
        EXPECT_NEAR(renderer.materials[0].colors.at("_Direction").x, 0.04f - 0.002f * step, 1e-5) << step;
    }
    // Two more seconds would take off another 0.004 if the steps went on after the tenth.
    Seconds(2);
    EXPECT_NEAR(renderer.materials[0].colors.at("_Direction").x, 0.02f, 1e-5);
}

// The component sits on the parent and the material on its child, so the fade has to reach down
// the hierarchy. Only alpha may change; red, green and blue must stay as they were.
TEST_F(DecorationsTest, ParticlesFadeOutAfterTheirDelayAndComeBackWhenDisabled) {
    host::GameObject& effect = host::GameObject::Create("effect");
    host::GameObject& child = host::GameObject::Create("spark", &effect);
    auto& renderer = child.AddComponent<host::MeshRenderer>();
    renderer.materials.push_back(
        host::Material{"spark", "s", {}, {}, {{"_TintColor", glm::vec4(1, 0.5f, 0, 1)}}});
    auto& fade = effect.AddComponent<ParticleFadeoutEffect>();
    fade.Fadeout(0.5f);
    Seconds(0.48);
    EXPECT_FLOAT_EQ(renderer.materials[0].colors.at("_TintColor").a, 1);
    // These two frames carry the clock from 0.48 s past the 0.5 s delay to 0.52 s. The ten frames
    // after them are the fade itself.
    Frame(0.02);
    Frame(0.02);
    Seconds(0.2);
    EXPECT_LE(renderer.materials[0].colors.at("_TintColor").a, 0.001f) << "transparent 10 frames later";
    EXPECT_EQ(glm::vec3(renderer.materials[0].colors.at("_TintColor")), glm::vec3(1, 0.5f, 0));
    // No frame runs between this call and the check, so disabling must restore the alpha at once.
    fade.SetEnabled(false);
    EXPECT_FLOAT_EQ(renderer.materials[0].colors.at("_TintColor").a, 1);
}

TEST_F(DecorationsTest, DelayDestroyRemovesItsObjectAfterTheDelay) {
    host::GameObject& tip = host::GameObject::Create("tip");
    tip.AddComponent<DelayDestroy>().delayTime = 2;
    // The handle turns false once the object is destroyed, whereas the reference must not be used
    // after that. The checks at 1.9 s and 2.1 s enclose the delay of 2 s.
    host::Handle<host::GameObject> handle(&tip);
    Seconds(1.9);
    EXPECT_TRUE(handle);
    Seconds(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(DecorationsTest, TemplatesPlaceTheDecorationsWithTheirFields) {
    // Registration has to come before the template is used, because the JSON names its components
    // by type.
    RegisterCameraTemplateComponents();
    const auto made = host::Template::Parse(R"({"name": "Ruins", "components": [
        {"type": "StaticBatchingUtilityCombine"}, {"type": "ScrollUV", "scrollSpeed_X": 2},
        {"type": "CameraDissolution", "height": 1.5}, {"type": "MirrorScript", "TextureSize": 1e30}],
        "children": [{"name": "Tip", "components": [{"type": "DelayDestroy", "delayTime": 2}]},
                     {"name": "Wall"}, {"name": "Roof"}]})");
    host::GameObject& ruins = made->Instantiate(nullptr);
    // The renderers are added after instantiation but before the first frame, and the batch still
    // holds both. Tip has no renderer, so the expected count is two.
    ruins.FindChild("Wall")->AddComponent<host::MeshRenderer>();
    ruins.FindChild("Roof")->AddComponent<host::MeshRenderer>();
    ASSERT_NE(ruins.GetComponent<ScrollUV>(), nullptr);
    EXPECT_FLOAT_EQ(ruins.GetComponent<ScrollUV>()->scrollSpeed_X, 2);
    // The JSON gives no scrollSpeed_Y, so the component keeps its default.
    EXPECT_FLOAT_EQ(ruins.GetComponent<ScrollUV>()->scrollSpeed_Y, 0.5f);
    EXPECT_FLOAT_EQ(ruins.GetComponent<CameraDissolution>()->height, 1.5f);
    EXPECT_EQ(ruins.GetComponent<MirrorScript>()->TextureSize, 512) << "a size it cannot hold is not taken";
    host::Handle<host::GameObject> tip(ruins.FindChild("Tip"));
    Seconds(0.1);
    EXPECT_EQ(ruins.GetComponent<StaticBatchingUtilityCombine>()->Batch().size(), 2u);
    Seconds(2);
    EXPECT_FALSE(tip) << "the tip's delayed destruction";
}

// Rebuilds the eight corners of the main camera's frustum in world space, then looks at each from
// the fitted light. All must lie inside the light's box: depth from 0 to its far plane, and height
// and width within its half extents.
TEST_F(DecorationsTest, AFittedLightCameraCoversTheWholeFrustumFromPlaneZero) {
    auto& main = host::GameObject::Create("main").AddComponent<host::Camera>();
    main.nearClipPlane = 0.5f;
    main.farClipPlane = 30;
    main.GetTransform().SetPosition({1, 10, -5});
    main.GetTransform().SetEulerAngles({40, 30, 0});
    // A light looking back at the camera puts some corners behind the frustum's centre.
    for (const glm::vec3 lightAngles : {glm::vec3(60, -20, 0), glm::vec3(-30, 200, 0)}) {
        auto& light = host::GameObject::Create("light").AddComponent<host::Camera>();
        light.GetTransform().SetEulerAngles(lightAngles);
        ShadowUtils::SetLightCamera(main, light);
        EXPECT_TRUE(light.orthographic);
        EXPECT_FLOAT_EQ(light.nearClipPlane, 0);
        // The orthographic size is half the height of the view, so multiplying by the aspect ratio
        // gives half its width.
        const float halfWidth = light.orthographicSize * host::CameraDrawing::Aspect(light);
        const float tangent = std::tan(glm::radians(main.fieldOfView) / 2);
        for (float d : {main.nearClipPlane, main.farClipPlane})
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    // Half the frustum's height grows linearly with depth: at the far plane, 30,
                    // it is 60 times what it is at the near plane, 0.5.
                    const float h = tangent * d;
                    const glm::vec3 world = main.GetTransform().TransformPoint(
                        {sx * host::CameraDrawing::Aspect(main) * h, sy * h, d});
                    const glm::vec3 seen = light.GetTransform().InverseTransformPoint(world);
                    // With the near plane at zero, a corner behind the light would be cut off. The
                    // small tolerance only absorbs float rounding.
                    EXPECT_GE(seen.z, -1e-3f);
                    EXPECT_LE(seen.z, light.farClipPlane + 1e-3f);
                    EXPECT_LE(std::fabs(seen.y), light.orthographicSize + 1e-3f);
                    EXPECT_LE(std::fabs(seen.x), halfWidth + 1e-3f);
                }
    }
}

}  // namespace
