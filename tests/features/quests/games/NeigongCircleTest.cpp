/*
 * Tests the turning dial by itself, on a small screen parsed from a layout text, with the speed
 * written into it. Dial builds that screen and counts completions in the fixture, Hold presses for
 * a number of frames and lifts, and the tests compare the angle and the count. The dial turns by
 * its speed each frame while pressed, keeps its angle when lifted, and locks once it reaches 120.
 */
#include <gtest/gtest.h>

#include <string>

#include "SmallGameFixture.h"
#include "features/quests/games/NeigongCircle.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"

namespace small_game_test {
namespace {

// A test screen with the dial alone, as the inner-power game's template will hold it.
class NeigongCircleTest : public SmallGameTest {
protected:
    NeigongCircle& Dial(float speed) {
        const std::string layout =
            R"({"name":"NeigongTest","rect":{"size":[400,400]},"children":[{"name":"Circle","rect":{"size":[200,200]},)"
            R"("widgets":["Image"],"components":[{"type":"NeigongCircle","rotationSpeed":)" +
            std::to_string(speed) + "}]}]}";
        host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::Game);
        host::GameObject& screen = host::Template::Parse(layout)->Instantiate(&layer->GetGameObject());
        NeigongCircle* circle = screen.FindChild("Circle")->GetComponent<NeigongCircle>();
        EXPECT_TRUE(circle);
        circle->ResetRotation();
        // All dials of a test add to the same counter, so a loop over several dials has to set it
        // back to 0 for each.
        circle->OnComplete = [this] { ++completions; };
        return *circle;
    }
    // Held for the frames, then lifted.
    void Hold(NeigongCircle& circle, int frames) {
        host::EventSystem::Press(Canvas(circle.GetGameObject()));
        Frames(frames);
        host::EventSystem::ReleasePressed();
    }

    int completions = 0;
};

TEST_F(NeigongCircleTest, TheDialLocksOnceWhenItHasTurnedToItsTarget) {
    // The frames a finger must stay on the dial, and where the dial locks.
    struct Case {
        // At speed 7 the dial has 119 after 17 frames and locks at 126 after 18: it stops where
        // the frame takes it, not at exactly 120. At -1 the first frame wraps round to 359, which
        // is past the target.
        float speed;
        int frames;
        float locked;
    } cases[] = {{2, 60, 120}, {7, 18, 126}, {120, 1, 120}, {-1, 1, 359}};
    for (const Case& c : cases) {
        completions = 0;
        NeigongCircle& circle = Dial(c.speed);
        EXPECT_EQ(circle.rotationZ, 120);
        host::EventSystem::Press(Canvas(circle.GetGameObject()));
        // One frame short of the lock, so a dial that finishes early is caught before the deciding
        // frame.
        Frames(c.frames - 1);
        EXPECT_EQ(completions, 0) << c.speed;
        EXPECT_TRUE(circle.isPressing) << c.speed;
        Frame();
        EXPECT_EQ(completions, 1) << c.speed;
        EXPECT_FALSE(circle.isPressing) << c.speed;
        EXPECT_NEAR(circle.Angle(), c.locked, 1e-2f) << c.speed;
        // The finger stays down for ten more frames after the lock; neither the angle nor the
        // count may change.
        Frames(10);
        host::EventSystem::ReleasePressed();
        EXPECT_EQ(completions, 1) << c.speed;
        EXPECT_NEAR(circle.Angle(), c.locked, 1e-2f) << c.speed;
        // Locked: the dial takes no more presses.
        EXPECT_FALSE(circle.mImg->raycastTarget);
        Hold(circle, 30);
        EXPECT_EQ(completions, 1) << c.speed;
        EXPECT_NEAR(circle.Angle(), c.locked, 1e-2f) << c.speed;
        // Removes the whole screen, not only the dial, so the next row's press meets just its own
        // dial.
        host::Engine::DestroyImmediate(*circle.GetGameObject().Parent());
    }
}

TEST_F(NeigongCircleTest, ALiftBeforeTheTargetLeavesTheDialWherePressingAgainGoesOn) {
    NeigongCircle& circle = Dial(2);
    Hold(circle, 30);
    EXPECT_NEAR(circle.Angle(), 60, 1e-2f);
    Frames(20);
    EXPECT_NEAR(circle.Angle(), 60, 1e-2f);
    EXPECT_EQ(completions, 0);
    // 29 frames add 58 to the 60 kept from the first hold, which gives 118. One more frame reaches
    // 120 and completes.
    Hold(circle, 29);
    EXPECT_NEAR(circle.Angle(), 118, 1e-2f);
    EXPECT_EQ(completions, 0);
    Hold(circle, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(circle.Angle(), 120, 1e-2f);
}

}  // namespace
}  // namespace small_game_test
