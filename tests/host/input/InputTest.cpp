/*
 * Checks how keys, mouse buttons, the wheel and touches set from outside look to code that runs
 * inside a frame step. The input state is static, so the fixture resets it before each test, while
 * the engine and its manual clock are new each time. Most checks set some input and then call
 * During, which runs one step and returns what a callback read in it. Consecutive calls therefore
 * stand for consecutive frames, and their order matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/input/Input.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

using host::Input;
using host::KeyCode;

class InputTest : public ::testing::Test {
protected:
    // Declared before the engine, which is constructed from it, and so also destroyed after it.
    host::ManualClock clock;
    host::Engine engine{clock};
    void SetUp() override { Input::ResetForTests(); }
    // Runs a frame step and reports what a component would have seen during it.
    template <class Read>
    auto During(Read read) {
        // Starts as false or zero, so if the callback never ran, the checks that expect a press
        // would fail.
        decltype(read()) seen{};
        const int id = engine.AddFrameCallback([&] { seen = read(); });
        clock.Advance(1.0 / 30);
        engine.Step();
        // The callback refers to locals of this function, so it has to be removed before they go
        // out of scope.
        engine.RemoveCallback(id);
        return seen;
    }
};

TEST_F(InputTest, APressedKeyIsDownDuringTheNextFrameOnly) {
    // A press needs no matching release: the key is down for one frame and lets go by itself.
    Input::PressKey(KeyCode::C);
    EXPECT_TRUE(During([] { return Input::GetKeyDown(KeyCode::C); }));
    EXPECT_FALSE(During([] { return Input::GetKeyDown(KeyCode::C); }));
    EXPECT_FALSE(During([] { return Input::GetKey(KeyCode::C); })) << "released after its frame";
}

TEST_F(InputTest, AHeldKeyIsDownOnceAndHeldUntilReleased) {
    Input::SetKey(KeyCode::F1, true);
    EXPECT_TRUE(During([] { return Input::GetKeyDown(KeyCode::F1); }));
    // In the second frame the key is still held but no longer counts as newly pressed.
    EXPECT_TRUE(During([] { return Input::GetKey(KeyCode::F1) && !Input::GetKeyDown(KeyCode::F1); }));
    Input::SetKey(KeyCode::F1, false);
    EXPECT_FALSE(During([] { return Input::GetKey(KeyCode::F1); }));
}

// The three flags as read in one frame. The defaulted comparison checks them together, and a
// default value means that nothing happened.
struct KeySeen {
    bool down = false;
    bool held = false;
    bool up = false;
    bool operator==(const KeySeen&) const = default;
};

KeySeen ReadKey(KeyCode key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }

TEST_F(InputTest, AKeyComesUpOnceInTheFrameAfterItsPressOrInTheFrameItsReleaseIsSeen) {
    Input::PressKey(KeyCode::Escape);
    // Three frames after a single press: down and held, then up and no longer held, then quiet.
    const KeySeen pressed[] = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (const KeySeen& seen : pressed) EXPECT_EQ(During([] { return ReadKey(KeyCode::Escape); }), seen);

    Input::SetKey(KeyCode::Escape, true);
    EXPECT_EQ(During([] { return ReadKey(KeyCode::Escape); }), (KeySeen{true, true, false}));
    EXPECT_EQ(During([] { return ReadKey(KeyCode::Escape); }), (KeySeen{false, true, false}));
    Input::SetKey(KeyCode::Escape, false);
    EXPECT_EQ(During([] { return ReadKey(KeyCode::Escape); }), (KeySeen{false, false, true}));
    Input::SetKey(KeyCode::Escape, false);  // not held: no second release
    EXPECT_EQ(During([] { return ReadKey(KeyCode::Escape); }), KeySeen{});

    // A press held on before its release comes: no release until the key is let go.
    Input::PressKey(KeyCode::Q);
    // Both calls together count as one press: down shows once, and the second frame reads as held
    // instead of showing the release that PressKey alone would bring.
    Input::SetKey(KeyCode::Q, true);
    EXPECT_EQ(During([] { return ReadKey(KeyCode::Q); }), (KeySeen{true, true, false}));
    EXPECT_EQ(During([] { return ReadKey(KeyCode::Q); }), (KeySeen{false, true, false}));
    EXPECT_EQ(During([] { return ReadKey(KeyCode::C); }), KeySeen{}) << "other keys untouched";
}

TEST_F(InputTest, TheWheelMovesForOneFrame) {
    // Nothing sets the wheel back here; the second frame must read zero on its own.
    Input::Scroll({0, 2});
    EXPECT_EQ(During([] { return Input::mouseScrollDelta().y; }), 2.0f);
    EXPECT_EQ(During([] { return Input::mouseScrollDelta().y; }), 0.0f);
}

TEST_F(InputTest, TouchesAreReadByIndex) {
    // The touch carries the number 3 but is read at index 0, so the index is its place in the
    // list. Both reads work without a frame step.
    Input::SetTouches({{3, {10, 20}, host::TouchPhase::Moved}});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 20));
    // With one touch, index 1 is the first one past the end and must throw.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

struct ButtonSeen {
    bool down = false;
    bool held = false;
    bool up = false;
    bool operator==(const ButtonSeen&) const = default;
};

ButtonSeen ReadButton(int button) {
    return {Input::GetMouseButtonDown(button), Input::GetMouseButton(button),
            Input::GetMouseButtonUp(button)};
}

TEST_F(InputTest, AClickIsDownInOneFrameAndUpInTheNext) {
    Input::ClickMouse(0, {120, 45});
    // The position is readable at once, before any step has run, whereas the button flags below
    // are followed frame by frame.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(120, 45));
    const ButtonSeen expected[] = {{true, true, false}, {false, false, true}, {false, false, false}};
    for (const ButtonSeen& seen : expected) EXPECT_EQ(During([] { return ReadButton(0); }), seen);
    EXPECT_EQ(During([] { return ReadButton(1); }), ButtonSeen{}) << "other buttons untouched";

    // Made during a frame step, the click counts in that step.
    ButtonSeen inside;
    ButtonSeen after;
    // Written out instead of using During, because the click has to be made inside the callback
    // just before the read.
    const int id = engine.AddFrameCallback([&] {
        Input::ClickMouse(1, {1, 2});
        inside = ReadButton(1);
    });
    clock.Advance(1.0 / 30);
    engine.Step();
    engine.RemoveCallback(id);
    // One step later the click reads as released, just as for a click made between steps; it does
    // not stay down for an extra frame.
    after = During([] { return ReadButton(1); });
    EXPECT_EQ(inside, (ButtonSeen{true, true, false}));
    EXPECT_EQ(after, (ButtonSeen{false, false, true}));
}

TEST_F(InputTest, AHeldButtonGoesDownOnceAndUpOnceWhenReleased) {
    Input::SetMouseButton(0, true);
    // Unlike a click, a button set down this way stays held over the following frames until it is
    // set to false.
    EXPECT_EQ(During([] { return ReadButton(0); }), (ButtonSeen{true, true, false}));
    Input::SetMouseButton(0, true);  // still held: no second press
    EXPECT_EQ(During([] { return ReadButton(0); }), (ButtonSeen{false, true, false}));
    Input::SetMouseButton(0, false);
    EXPECT_EQ(During([] { return ReadButton(0); }), (ButtonSeen{false, false, true}));
    EXPECT_EQ(During([] { return ReadButton(0); }), ButtonSeen{});
    Input::SetMouseButton(0, false);  // not held: no release
    EXPECT_EQ(During([] { return ReadButton(0); }), ButtonSeen{});

    // For these two numbers, setting and clicking have no effect and reading gives all false; none
    // of the calls may throw.
    for (const int bad : {-1, 3}) {
        Input::SetMouseButton(bad, true);
        Input::ClickMouse(bad, {5, 5});
        EXPECT_EQ(ReadButton(bad), ButtonSeen{}) << bad;
    }
}

}  // namespace
