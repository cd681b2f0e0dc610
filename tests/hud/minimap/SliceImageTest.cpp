/*
 * Checks which part of the map texture SliceImage puts on its quad, and how UIAutoFit sizes a
 * video display. The slice tests set the current scene record, whose picture size scales the
 * window, then move the centre and read texture coordinates from the mesh. The record has to be in
 * place before the centre is set, because a new centre is what fills the mesh again. The video
 * tests check the size calculation by itself and then through a player whose first frame triggers
 * it.
 */
#include <gtest/gtest.h>

#include "host/scene/Screen.h"
#include "host/video/VideoClips.h"
#include "host/video/VideoPlayer.h"
#include "host/widgets/RectTransform.h"
#include "hud/minimap/SliceImage.h"
#include "hud/minimap/UIAutoFit.h"
#include "login/LoginScreensFixture.h"
#include "world/scene/SceneController.h"

namespace {

// Sets just the id and the picture size. The id matters as well, because the message about a
// missing size is expected once per row.
ScenePo Scene(int id, int mapX, int mapZ) {
    ScenePo scene;
    scene.id = id;
    scene.miniMapX = mapX;
    scene.miniMapZ = mapZ;
    return scene;
}

// A 132 x 118 map image whose sprite covers the texture from 0.1 to 0.9 on both axes.
class SliceImageTest : public login_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        host::GameObject& object = host::GameObject::Create("Image_Map");
        // Half of this size, 66 and 59, is the window's reach on each side of the centre and also
        // gives the corners of the quad.
        object.AddComponent<host::RectTransform>().SetSizeDelta({132, 118});
        image = &object.AddComponent<SliceImage>();
        image->sprite = host::Sprite{"Map", "map500"};
        // The sprite spans 0.8 of the texture on each axis, so a window worked out without regard
        // to the sprite's own rectangle would miss the expected values.
        image->sprite.outerUV = {0.1f, 0.1f, 0.9f, 0.9f};
    }
    void TearDown() override {
        // The scene record, the screen and the clips are static state and would otherwise carry
        // over into the next test.
        SceneController::curScenePo.reset();
        host::Screen::ResetForTests();
        host::VideoClips::ResetForTests();
        ScreensTest::TearDown();
    }
    // The texture rectangle the mesh shows: uMin, vMin, uMax, vMax.
    glm::vec4 Window() {
        const host::VertexHelper& mesh = image->GetMesh();
        // A mesh without exactly four vertices yields -1 throughout, which matches no expected
        // window, and vertices that do not exist are not read.
        if (mesh.currentVertCount() != 4) return glm::vec4(-1);
        return {mesh.Vertex(0).uv0, mesh.Vertex(2).uv0};
    }
    SliceImage* image = nullptr;
};

TEST_F(SliceImageTest, TheWindowCoversItsShareOfThePictureAroundTheCentre) {
    struct Case {
        const char* label;
        int mapX, mapZ;
        // In pixels of the picture, not in texture coordinates.
        glm::vec2 center;
        glm::vec4 window;
    };
    // Each edge is 0.1 + u * (centre minus or plus half the window) / picture size. Off centre,
    // the left edge is 0.1 + 0.8 * 34 / 500 = 0.1544. For the 100-pixel picture the window runs
    // from -0.028 to 1.028 across, so it is not clamped to the sprite.
    const float u = 0.8f;  // the sprite's texture span
    const Case cases[] = {
        {"132 of 500 pixels across, 118 of 400 up",
         500,
         400,
         {250, 200},
         {0.5f - u * 66 / 500, 0.5f - u * 59 / 400, 0.5f + u * 66 / 500, 0.5f + u * 59 / 400}},
        {"off centre",
         500,
         500,
         {100, 400},
         {0.1f + u * (100 - 66) / 500.0f, 0.1f + u * (400 - 59) / 500.0f, 0.1f + u * (100 + 66) / 500.0f,
          0.1f + u * (400 + 59) / 500.0f}},
        {"a picture narrower than the window",
         100,
         100,
         {50, 50},
         {0.5f - u * 0.66f, 0.5f - u * 0.59f, 0.5f + u * 0.66f, 0.5f + u * 0.59f}},
    };
    int id = 10;
    for (const Case& c : cases) {
        SceneController::curScenePo = Scene(id++, c.mapX, c.mapZ);
        // An unchanged centre does not fill the mesh, so the detour over (0, 0) makes the next
        // call a change whatever the case before left.
        image->SetCenter({0, 0});
        image->SetCenter(c.center);
        const glm::vec4 window = Window();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(window[i], c.window[i], 1e-5) << c.label << " " << i;
        EXPECT_FLOAT_EQ(image->width, 132) << c.label;
        EXPECT_FLOAT_EQ(image->heigh, 118) << c.label;
    }
    SceneController::curScenePo = Scene(id, 500, 500);
    image->SetCenter({250, 250});
    const glm::vec4 window = Window();
    // Dividing by u takes out the sprite's share of the texture and leaves the share of the
    // picture, 0.264.
    EXPECT_NEAR((window.z - window.x) / u, 132.0f / 500, 1e-6) << "132/500 of the picture's width";
    // The quad spans the whole rectangle with the triangles 0-1-2 and 2-3-0.
    const host::VertexHelper& mesh = image->GetMesh();
    // Both triangles share corners 0 and 2, the ends of the diagonal, so these two suffice to
    // check the quad's extent.
    EXPECT_EQ(mesh.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(glm::vec2(mesh.Vertex(0).position), glm::vec2(-66, -59));
    EXPECT_EQ(glm::vec2(mesh.Vertex(2).position), glm::vec2(66, 59));
}

TEST_F(SliceImageTest, OnlyANewCentreFillsTheMeshAgain) {
    SceneController::curScenePo = Scene(1, 500, 500);
    image->SetCenter({100, 100});
    // The mesh is asked for after each SetCenter, so that a fill put off until then is counted
    // too.
    image->GetMesh();
    const int fills = image->MeshRebuilds();
    image->SetCenter({100, 100});
    image->GetMesh();
    EXPECT_EQ(image->MeshRebuilds(), fills) << "the same point twice fills once";
    image->SetCenter({101, 100});
    image->GetMesh();
    EXPECT_EQ(image->MeshRebuilds(), fills + 1);
}

TEST_F(SliceImageTest, ThePictureIsDrawnWholeWithoutACentreASpriteOrAPictureSize) {
    auto whole = [](const glm::vec4& w) { return w == glm::vec4(0, 0, 1, 1); };
    SceneController::curScenePo = Scene(1, 500, 500);
    image->SetCenter({0, 0});
    // Setting a centre that may already be (0, 0) need not fill anything, so the fill is requested
    // explicitly.
    image->SetVerticesDirty();
    EXPECT_TRUE(whole(Window())) << "centre (0, 0)";

    // A row without a picture size would divide by zero: the whole picture, said once per row.
    int id = 600;
    for (const auto& [mapX, mapZ] : std::vector<std::pair<int, int>>{{0, 500}, {500, 0}, {-3, 500}}) {
        // Clearing the log makes the count below apply to this row alone.
        log.clear();
        SceneController::curScenePo = Scene(id++, mapX, mapZ);
        image->SetCenter({120, 80});
        EXPECT_TRUE(whole(Window())) << mapX << "x" << mapZ;
        // A different centre calls for another fill under the same row, and that one must not
        // repeat the message.
        image->SetCenter({121, 80});
        EXPECT_TRUE(whole(Window()));
        int said = 0;
        for (const std::string& line : log) said += line.find("drawn whole") != std::string::npos;
        EXPECT_EQ(said, 1) << mapX << "x" << mapZ;
    }

    image->sprite = host::Sprite{};
    image->SetCenter({50, 50});
    EXPECT_TRUE(whole(Window())) << "no sprite";

    image->sprite = host::Sprite{"Map", "map500"};
    SceneController::curScenePo.reset();
    image->SetCenter({60, 50});
    // The vertex count is read directly, since without a scene there is no quad, not even one with
    // the whole picture.
    EXPECT_EQ(image->GetMesh().currentVertCount(), 0) << "no scene, no vertices";
}

TEST_F(SliceImageTest, TheSpritesTransparentBordersShrinkTheDrawingRectangle) {
    image->sprite.pixelSize = {200, 100};
    // The order is left, bottom, right, top. Left: 20 of 200 pixels move the edge by 13.2, from
    // -66 to -52.8.
    image->sprite.padding = {20, 10, 40.4f, 0};
    const glm::vec4 d = image->GetDrawingDimensions(image->sprite, false);
    EXPECT_NEAR(d.x, -66 + 132 * 20 / 200.0f, 1e-4);
    EXPECT_NEAR(d.y, -59 + 118 * 10 / 100.0f, 1e-4);
    // 40.4 becomes 40, which leaves 160 of 200 pixels and puts the edge at 39.6; unrounded it
    // would be about 39.34.
    EXPECT_NEAR(d.z, -66 + 132 * 160 / 200.0f, 1e-4) << "borders taken to whole pixels";
    EXPECT_NEAR(d.w, 59, 1e-4);
}

// The width follows the height by the texture's aspect. 1920 x 1080 on a 720-high screen becomes
// 1280 x 720, while 800 x 320 is raised to 1600 x 640. In the last case the width of 1600 exceeds
// the screen's 1000, so the screen's width sets no limit.
TEST(UIAutoFitSize, TheVideoKeepsItsAspectOnEveryScreen) {
    struct Case {
        glm::vec2 texture, screen, size;
    };
    for (const Case& c :
         {Case{{1136, 640}, {1920, 1080}, {1136, 640}}, Case{{1920, 1080}, {1280, 720}, {1280, 720}},
          Case{{960, 640}, {1920, 1080}, {960, 640}}, Case{{800, 320}, {1280, 720}, {1600, 640}},
          Case{{2000, 1000}, {1000, 800}, {1600, 800}}})
        EXPECT_EQ(UIAutoFit::FittedSize(c.texture, c.screen), c.size) << c.texture.x << "x" << c.texture.y;
}

TEST_F(SliceImageTest, TheVideoDisplayIsSizedWhenTheFirstFrameIsReady) {
    host::Screen::SetResolution(1280, 720);
    host::VideoClips::Set("intro", 5);
    host::GameObject& screen = host::GameObject::Create("VideoScreen");
    host::GameObject& display = host::GameObject::Create("Display", &screen);
    display.AddComponent<host::RectTransform>().SetSizeDelta({100, 100});
    auto& raw = display.AddComponent<host::RawImage>();
    auto& player = screen.AddComponent<host::VideoPlayer>();
    // Playback waits for Play(), so that the first frame cannot come before fit listens to the
    // player.
    player.playOnAwake = false;
    player.clip = "intro";
    player.width = 1920;
    player.height = 1080;
    auto& fit = screen.AddComponent<UIAutoFit>();
    fit.videoDisplay = &raw;
    fit.Listen(player);
    player.Play();
    ASSERT_TRUE(FramesUntil([&] { return player.isFirstFrameReady(); }));
    Frame();
    EXPECT_EQ(display.GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(1280, 720));
    EXPECT_TRUE(Logged("FirstFrameReady"));
    // 1.5 is the ratio of video to screen: 1920 / 1280, and likewise 1080 / 720.
    EXPECT_TRUE(Logged("s 1.5"));
    EXPECT_TRUE(Logged("size 1280 x 720"));

    // Without a texture size nothing is sized.
    display.GetComponent<host::RectTransform>()->SetSizeDelta({100, 100});
    // The height is still 1080, so one missing dimension is enough to leave the display at 100 x
    // 100.
    player.width = 0;
    fit.OnVideoEvent(player, UIAutoFit::kFirstFrameReady, 0);
    EXPECT_EQ(display.GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(100, 100));
    fit.OnVideoEvent(player, 7, 0);  // unknown event types are ignored
}

}  // namespace
