// The tag bubble: its size and pulse by the tag's length, the colour, start place and push drawn
// from the tick's seed, bubbles of one tick alike, and the bubbles kept in their container.

#include "features/circle/tips/CircleTipsView.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/singleton/TestReset.h"
#include "host/physics/Container2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/system/LocalTime.h"
#include "host/tween/TweenManager.h"

namespace {

// Holds the clock that the bubbles draw their seed from. Time stands still until a test calls
// Tick, so bubbles made in between share one seed; Frames moves the engine's own clock and leaves
// the seed alone.
class CircleTipsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        host::TweenManager::ResetForTests();
        Tick(0);
    }
    void TearDown() override {
        // Lifts the fixed time, so that it does not reach tests outside this fixture.
        host::LocalTime::SetForTests(std::nullopt);
        host::TweenManager::ResetForTests();
        TestReset::All();
    }
    // The local clock at 2027-01-02 10:00:00 and that many milliseconds and 100-ns ticks.
    static void Tick(int ms, int ticks = 0) {
        host::LocalTimeReading now;
        now.year = 2027;
        now.month = 1;
        now.day = 2;
        now.hour = 10;
        // Whole seconds are split off, so 2793 becomes second 2 and millisecond 793. There is no
        // carry into minutes, so ms has to stay below 60000.
        now.second = ms / 1000;
        now.millisecond = ms % 1000;
        now.subMillisecondTicks = ticks;
        host::LocalTime::SetForTests(now);
    }
    void Frames(double seconds, double step = 0.05) {
        // The tolerance absorbs the rounding of repeated addition: ten steps of 0.05 may sum to
        // just under 0.5, which would otherwise cost an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock.Advance(step);
            engine.Step();
        }
    }
    static float Scale(const CircleTipsView& view) { return view.GetTransform().LocalScale().x; }

    // The order matters: members are built from top to bottom, and the engine takes the clock by
    // reference.
    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& container = host::GameObject::Create("Tips");
};

TEST_F(CircleTipsViewTest, EveryDrawLiesInItsRangeAndGivesTheColourPlaceAndPush) {
    std::set<int> colours;
    for (int ms = 0; ms < 400; ++ms) {
        // Ticks 7 ms apart give each round a seed of its own, up to 2793 ms.
        Tick(ms * 7);
        CircleTipsView& view = CircleTipsView::Create(container);
        view.ResetValue("剑客");
        const CircleTipsView::Draws& d = view.LastDraws();
        SCOPED_TRACE(d.seed);
        // These two are ASSERTs because the colour is used as an index into kColours below.
        ASSERT_GE(d.colour, 0);
        ASSERT_LE(d.colour, 7);
        colours.insert(d.colour);
        EXPECT_EQ(view.m_bg->sprite.atlas, "SpriteSheet/friend_ui");
        EXPECT_EQ(view.m_bg->sprite.name, CircleTipsView::kColours[static_cast<std::size_t>(d.colour)]);
        const glm::vec3 at = view.GetTransform().LocalPosition();
        EXPECT_GE(at.x, -60);
        EXPECT_LE(at.x, 59);
        EXPECT_GE(at.y, -50);
        EXPECT_LE(at.y, 49);
        EXPECT_EQ(at.x, static_cast<float>(d.x - 60));
        EXPECT_EQ(at.y, static_cast<float>(d.y - 50));
        ASSERT_GE(d.factor, 10);
        ASSERT_LE(d.factor, 15);
        ASSERT_GE(d.pushX, 0);
        ASSERT_LE(d.pushX, 119);
        ASSERT_GE(d.pushY, 0);
        ASSERT_LE(d.pushY, 99);
        // The force is read before any frame runs. With factor 10, pushX 119 and pushY 0 it is
        // (59, -50) times 100000, that is (5900000, -5000000); subtracting 60 and 50 lets a push
        // go either way on both axes.
        const host::Rigidbody2D& body = *view.GetGameObject().GetComponent<host::Rigidbody2D>();
        EXPECT_EQ(body.PendingForce(),
                  glm::vec2(d.pushX - 60, d.pushY - 50) * static_cast<float>(d.factor * 10000));
        host::Engine::Destroy(view.GetGameObject());
    }
    EXPECT_EQ(colours.size(), 8u) << "every colour shows up";
}

// The texts differ on purpose: the tag has no part in the seed or in what is drawn from it.
TEST_F(CircleTipsViewTest, TwoBubblesOfOneTickLookAndMoveAlike) {
    CircleTipsView& a = CircleTipsView::Create(container);
    CircleTipsView& b = CircleTipsView::Create(container);
    a.ResetValue("侠士");
    b.ResetValue("琴师");
    EXPECT_EQ(a.LastDraws().seed, b.LastDraws().seed);
    EXPECT_EQ(a.m_bg->sprite.name, b.m_bg->sprite.name);
    EXPECT_EQ(a.GetTransform().LocalPosition(), b.GetTransform().LocalPosition());
    EXPECT_EQ(a.GetGameObject().GetComponent<host::Rigidbody2D>()->PendingForce(),
              b.GetGameObject().GetComponent<host::Rigidbody2D>()->PendingForce());
    EXPECT_EQ(a.m_text->text, "侠士");
    // The next 100 ns are another tick, and the seed is the low half of the tick count.
    Tick(0, 7);
    b.ResetValue("琴师");
    EXPECT_NE(a.LastDraws().seed, b.LastDraws().seed);
    // 639344808000000007 minus 148859063 times 2^32 leaves 701796359. The 7 at the end is the
    // sub-millisecond part set by Tick.
    EXPECT_EQ(b.LastDraws().seed, 701796359u) << "639344808000000007 ticks";
}

TEST_F(CircleTipsViewTest, AShortTagIsSmallAtOnceALongerOnePulsesFourTimes) {
    CircleTipsView& shortTag = CircleTipsView::Create(container);
    EXPECT_EQ(Scale(shortTag), 1) << "made at unit scale";
    shortTag.ResetValue("刀客");
    EXPECT_FLOAT_EQ(Scale(shortTag), 0.8f);
    CircleTipsView& longTag = CircleTipsView::Create(container);
    longTag.ResetValue("琴棋书");
    EXPECT_FLOAT_EQ(Scale(longTag), 1);
    // One second to 0.8, one back, twice: four loops that end where they started.
    // Each half second: between the two (0), or at 0.8 or 1.
    const float expected[] = {0, 0.8f, 0, 1.0f, 0, 0.8f, 0, 1.0f, 1.0f, 1.0f};
    // The zeros in the table are a marker, not a scale: they check that the tween is on its way
    // without fixing its curve. The last two entries show that it stops at 1 after four seconds.
    for (const float scale : expected) {
        Frames(0.5);
        if (scale == 0) {
            EXPECT_GT(Scale(longTag), 0.81f);
            EXPECT_LT(Scale(longTag), 0.99f);
        } else {
            EXPECT_NEAR(Scale(longTag), scale, 1e-4);
        }
        EXPECT_FLOAT_EQ(Scale(shortTag), 0.8f);
    }
    // "ab" and two Chinese characters are short alike; three of either pulse.
    CircleTipsView& latin = CircleTipsView::Create(container);
    latin.ResetValue("ab");
    EXPECT_FLOAT_EQ(Scale(latin), 0.8f);
    // Puts back the unit scale that "ab" had changed, so the next reading shows what "abc" does by
    // itself.
    latin.GetTransform().SetLocalScale(glm::vec3(1));
    latin.ResetValue("abc");
    EXPECT_FLOAT_EQ(Scale(latin), 1);
}

TEST_F(CircleTipsViewTest, PushedBubblesDriftAndStayInTheirContainer) {
    for (int i = 0; i < 5; ++i) {
        // Ticks of 0, 3, 6, 9 and 12 ms give the five bubbles different seeds.
        Tick(i * 3);
        CircleTipsView::Create(container).ResetValue("tag" + std::to_string(i));
    }
    // Nothing in the test adds this component, so making the bubbles must have done it.
    const host::Container2D* walls = container.GetComponent<host::Container2D>();
    ASSERT_NE(walls, nullptr) << "the container gets its walls";
    std::vector<glm::vec3> start;
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        start.push_back(container.GetChild(i).GetTransform().LocalPosition());
    Frames(3.0);
    bool moved = false;
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        const glm::vec3 at = container.GetChild(i).GetTransform().LocalPosition();
        const float radius = container.GetChild(i).GetComponent<host::Rigidbody2D>()->radius;
        // The position is the bubble's centre, so the limit is half the container less the radius,
        // with a little room for float error.
        EXPECT_LE(std::abs(at.x), walls->size.x / 2 - radius + 1e-3);
        EXPECT_LE(std::abs(at.y), walls->size.y / 2 - radius + 1e-3);
        // One bubble that moved is enough, since a draw of pushX 60 and pushY 50 is a push of
        // zero.
        moved = moved || at != start[i];
    }
    EXPECT_TRUE(moved);
}

}  // namespace
