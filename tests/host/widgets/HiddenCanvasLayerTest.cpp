/*
 * Switches one of two sibling canvases off and on again and checks that its picture leaves and
 * rejoins both the draw order and the raycast hits, while the other layer's picture stays in both.
 * SetUp builds the tree and fills the pointers that the case table later copies. The two static
 * helpers ask the EventSystem anew on each call, so a check reads the state left by the latest
 * SetEnabled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

using host::GameObject;

// A root canvas with two layer canvases, as the screen layers are laid out: "Back" (plain) and
// "Front" (sorting of its own), each holding one full-size picture.
class HiddenCanvasLayerTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    GameObject* root = nullptr;
    host::Canvas* back = nullptr;
    host::Canvas* front = nullptr;
    host::Image* backImage = nullptr;
    host::Image* frontImage = nullptr;

    void SetUp() override {
        host::Screen::ResetForTests();
        host::EventSystem::ForgetPresses();
        root = &GameObject::Create("CanvasLayers");
        root->AddComponent<host::RectTransform>();
        root->AddComponent<host::Canvas>();
        root->AddComponent<host::GraphicRaycaster>();
        back = &Layer("Back", false, backImage);
        front = &Layer("Front", true, frontImage);
    }
    // SetUp has already cleared the presses for this test; clearing them here as well keeps one
    // from being carried into the next test of the process.
    void TearDown() override { host::EventSystem::ForgetPresses(); }

    // Fills the caller's pointer through the image parameter and returns the canvas, so SetUp gets
    // both from one call. Only the root carries a raycaster; the layers get none of their own.
    host::Canvas& Layer(const std::string& name, bool ownSorting, host::Image*& image) {
        GameObject& layer = GameObject::Create(name, root);
        layer.AddComponent<host::RectTransform>().SetSizeDelta({400, 400});
        auto& canvas = layer.AddComponent<host::Canvas>();
        canvas.overrideSorting = ownSorting;
        canvas.sortingOrder = ownSorting ? 5 : 0;
        GameObject& picture = GameObject::Create(name + "Picture", &layer);
        picture.AddComponent<host::RectTransform>().SetSizeDelta({100, 100});
        image = &picture.AddComponent<host::Image>();
        return canvas;
    }
    static bool Drawn(const host::Image* image) {
        const std::vector<host::Graphic*> order = host::EventSystem::DrawOrder();
        return std::find(order.begin(), order.end(), image) != order.end();
    }
    // Both pictures are 100 by 100 and left at the default position, and RaycastAll returns the
    // whole list of hits, so the one point {0, 0} can answer for either picture even though they
    // overlap.
    static bool Hit(const host::Image* image) {
        const std::vector<host::Graphic*> hits = host::EventSystem::RaycastAll({0, 0});
        return std::find(hits.begin(), hits.end(), image) != hits.end();
    }
};

TEST_F(HiddenCanvasLayerTest, ASwitchedOffLayerIsNeitherDrawnNorTouchedUntilSwitchedOnAgain) {
    struct Case {
        const char* what;
        host::Canvas* hidden;
        host::Image* gone;
        host::Image* kept;
    };
    const Case cases[] = {
        {"plain layer", back, backImage, frontImage},
        {"layer of its own sorting", front, frontImage, backImage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Asserted before the switch: a picture that was never drawn or hit would make the two
        // EXPECT_FALSE checks below pass for nothing.
        ASSERT_TRUE(Drawn(c.gone));
        ASSERT_TRUE(Hit(c.gone));
        c.hidden->SetEnabled(false);
        EXPECT_FALSE(Drawn(c.gone));
        EXPECT_FALSE(Hit(c.gone));
        EXPECT_TRUE(Drawn(c.kept));
        EXPECT_TRUE(Hit(c.kept));
        // Also restores the tree for the next case, in which the picture that was kept becomes the
        // one that goes.
        c.hidden->SetEnabled(true);
        EXPECT_TRUE(Drawn(c.gone));
        EXPECT_TRUE(Hit(c.gone));
    }
}

}  // namespace
