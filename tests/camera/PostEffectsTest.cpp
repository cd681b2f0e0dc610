// The camera image passes: what each draws and at which sizes, and the copy-through of a pass
// whose shader is missing.

#include <gtest/gtest.h>

#include "camera/BloomEffect.h"
#include "camera/DepthOfFiled.h"
#include "camera/RadialBlurEffect.h"
#include "camera/WaterWaveEffect.h"
#include "host/scene/Screen.h"
#include "host/scene/ShaderLibrary.h"
#include "host/widgets/CameraDrawing.h"
#include "host/widgets/ImageEffect.h"
#include "host/widgets/RenderTexture.h"
#include "tests/host/scene/SceneFixture.h"

namespace {

// Renders one camera and reads back the recorded list of blits, so the tests check draw order,
// sizes and material values instead of pixels. The list, the image pool and the screen size are
// shared state: clearing them first keeps counts and sizes independent of earlier tests.
class PostEffectsTest : public SceneTest {
protected:
    PostEffectsTest() {
        host::Screen::SetResolution(1280, 720);
        host::Graphics::ClearBlits();
        host::RenderTexturePool::ResetForTests();
        eye = &host::GameObject::Create("Main Camera").AddComponent<host::Camera>();
    }
    ~PostEffectsTest() override {
        host::ShaderLibrary::ResetForTests();
        host::Graphics::ClearBlits();
        host::Screen::ResetForTests();
    }
    // Registers the shader as supported and names it on the pass before anything is rendered.
    // Passes draw in component order, so the order of the Add calls sets the chain.
    template <class Pass>
    Pass& Add(const char* shader) {
        host::ShaderLibrary::Add({shader, true, {}});
        Pass& pass = eye->GetGameObject().AddComponent<Pass>();
        pass.shader = shader;
        return pass;
    }
    host::Camera* eye = nullptr;
};

TEST_F(PostEffectsTest, APassWithoutItsShaderCopiesThroughAndTriesAgain) {
    struct Case {
        const char* what;
        bool known;
        bool supported;
    };
    for (const Case& c : {Case{"unknown shader", false, true}, Case{"unsupported shader", true, false}}) {
        host::ShaderLibrary::ResetForTests();
        host::Graphics::ClearBlits();
        if (c.known) host::ShaderLibrary::Add({"Custom/RadialBlur", c.supported, {}});
        auto& blur = eye->GetGameObject().AddComponent<RadialBlurEffect>();
        blur.shader = "Custom/RadialBlur";
        host::CameraDrawing::Render(*eye);
        ASSERT_EQ(host::Graphics::Blits().size(), 1u) << c.what;
        EXPECT_TRUE(host::Graphics::Blits()[0].copy) << c.what;
        EXPECT_TRUE(host::Graphics::Blits()[0].toScreen) << c.what;
        EXPECT_EQ(host::Graphics::Blits()[0].sourceWidth, 1280) << c.what;
        // In the unsupported case this replaces the entry of the same name. The pass itself is not
        // touched, so it must look its shader up again on the next render.
        host::ShaderLibrary::Add({"Custom/RadialBlur", true, {}});
        host::Graphics::ClearBlits();
        host::CameraDrawing::Render(*eye);
        EXPECT_EQ(host::Graphics::Blits().size(), 3u) << c.what << ": the shader came, the pass draws";
        // Removed at once, since a pass left on the camera would add its own blits to the next
        // case.
        host::Engine::DestroyImmediate(blur);
    }
    EXPECT_EQ(host::RenderTexturePool::Instance().InUse(), 0u) << "every temporary image released";
}

// The down-sampling value counts halvings: 2 takes 1280 by 720 to 320 by 180. The image is copied
// down, filtered by pass 0, blurred twice by pass 1 and combined on the screen by pass 2.
TEST_F(PostEffectsTest, BloomBlursAtTheDownSampledSize) {
    BloomEffect& bloom = Add<BloomEffect>("Custom/Bloom");
    bloom.downSample = 2;
    bloom.samplerScale = 1.5f;
    host::CameraDrawing::Render(*eye);
    const auto& blits = host::Graphics::Blits();
    ASSERT_EQ(blits.size(), 5u);
    struct Step {
        bool copy;
        int pass;
        int width;
    };
    // A destination width of 0 marks the screen. The pass number of the copy step is not compared.
    const Step steps[] = {{true, -1, 320}, {false, 0, 320}, {false, 1, 320}, {false, 1, 320}, {false, 2, 0}};
    for (std::size_t i = 0; i < blits.size(); ++i) {
        EXPECT_EQ(blits[i].copy, steps[i].copy) << i;
        if (!blits[i].copy) {
            EXPECT_EQ(blits[i].pass, steps[i].pass) << i;
        }
        EXPECT_EQ(blits[i].destinationWidth, steps[i].width) << i;
    }
    EXPECT_EQ(blits[1].destinationHeight, 180);
    // The sampler scale of 1.5 becomes the blur's step, first along y and then along x.
    EXPECT_EQ(blits[2].material.colors.at("_offsets"), glm::vec4(0, 1.5f, 0, 0)) << "vertical first";
    EXPECT_EQ(blits[3].material.colors.at("_offsets"), glm::vec4(1.5f, 0, 0, 0));
    EXPECT_TRUE(blits[4].toScreen);
    EXPECT_FLOAT_EQ(blits[4].material.floats.at("_bloomFactor"), 0.5f);
    EXPECT_EQ(host::RenderTexturePool::Instance().InUse(), 0u);
}

// The blur makes the first three blits and the water wave the fourth. Sizes follow the camera's
// target and not the screen: 640 halved twice is 160.
TEST_F(PostEffectsTest, PassesChainInComponentOrderIntoTheTarget) {
    Add<RadialBlurEffect>("Custom/RadialBlur").blurFactor = 0.07f;
    Add<WaterWaveEffect>("Custom/WaterWave");
    host::RenderTexture target(640, 360, 24);
    eye->targetTexture = &target;
    host::CameraDrawing::Render(*eye);
    const auto& blits = host::Graphics::Blits();
    ASSERT_EQ(blits.size(), 4u);
    EXPECT_FLOAT_EQ(blits[1].material.floats.at("_BlurFactor"), 0.07f);
    EXPECT_EQ(blits[1].destinationWidth, 160) << "downSampleFactor 2";
    EXPECT_FALSE(blits[2].toScreen) << "the blur draws into the next pass's image";
    EXPECT_EQ(blits[3].shader, "Custom/WaterWave");
    EXPECT_EQ(blits[3].destinationWidth, 640) << "the last pass draws into the camera's target";
    // The target is a local variable and the camera outlives it, so the pointer is cleared before
    // the target goes.
    eye->targetTexture = nullptr;
}

TEST_F(PostEffectsTest, DepthOfFieldAsksForDepthWhileOnAndClampsItsFocus) {
    DepthOfFiled& focus = Add<DepthOfFiled>("Custom/DepthOfField");
    eye->nearClipPlane = 1;
    eye->farClipPlane = 101;
    // Depth is already requested when the pass is added, before any render.
    EXPECT_TRUE(host::CameraDrawing::Of(*eye).depthTexture);
    // 500 lies beyond the far plane, so rendering writes 101 back into the field, while the shader
    // receives 1 and not the world distance.
    focus.focalDistance = 500;
    host::CameraDrawing::Render(*eye);
    EXPECT_FLOAT_EQ(focus.focalDistance, 101);
    EXPECT_FLOAT_EQ(host::Graphics::Blits().back().material.floats.at("_focalDistance"), 1);
    focus.SetEnabled(false);
    EXPECT_FALSE(host::CameraDrawing::Of(*eye).depthTexture);
}

}  // namespace
