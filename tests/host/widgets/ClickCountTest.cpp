/*
 * Checks how presses in quick succession are counted as a run, seen through a component that logs
 * the count carried by each down and click. The tests tap pads on a canvas through the UI driver
 * and move a manual clock between taps, so the time between presses is exact. The run's state sits
 * in the event system, outside the engine, and has to be forgotten before and after each test.
 */
#include <gtest/gtest.h>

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
#include "host/widgets/UiDriver.h"

namespace {

using host::GameObject;

// Writes down the click count of every down and click it hears.
class CountLog : public host::Component, public host::IPointerDownHandler, public host::IPointerClickHandler {
public:
    std::vector<int> downs;
    std::vector<int> clicks;
    void OnPointerDown(host::PointerEventData& data) override { downs.push_back(data.clickCount); }
    void OnPointerClick(host::PointerEventData& data) override { clicks.push_back(data.clickCount); }
};

class ClickCountTest : public ::testing::Test {
protected:
    // The time moves only when a test advances it, so taps without a Wait between them fall at the
    // same moment.
    host::ManualClock clock;
    host::Engine engine{clock};
    GameObject* canvas = nullptr;

    void SetUp() override {
        host::Screen::ResetForTests();
        host::EventSystem::ForgetPresses();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::GraphicRaycaster>();
    }
    void TearDown() override { host::EventSystem::ForgetPresses(); }

    // The pads are 100 across and centred at the given canvas point. At x = -200 and 200 they span
    // -250..-150 and 150..250, so a tap on one cannot hit the other.
    CountLog& MakePad(const std::string& name, glm::vec2 at) {
        GameObject& object = GameObject::Create(name, canvas);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition(at);
        object.AddComponent<host::Image>();
        return object.AddComponent<CountLog>();
    }
    // The clock moves first, so that the frame run by Step already sees the new time.
    void Wait(double seconds) {
        clock.Advance(seconds);
        engine.Step();
    }
};

TEST_F(ClickCountTest, QuickClicksOnOneObjectCountUpAndAPauseOrAnotherObjectStartsAgain) {
    CountLog& pad = MakePad("Pad", {-200, 0});
    CountLog& other = MakePad("Other", {200, 0});
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Pad").reached);
    Wait(0.1);
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Pad").reached);
    // The third press comes 0.35 s after the first but 0.25 s after the second.
    Wait(0.25);  // measured from the last press, not the first
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Pad").reached);
    EXPECT_EQ(pad.clicks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pad.downs, pad.clicks) << "the down of a press carries its count too";

    // Another object breaks the run, and so does the time it allows.
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Other").reached);
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Pad").reached);
    EXPECT_EQ(other.clicks, std::vector<int>{1});
    // Just over the limit, on the same pad as the last press, so only the pause can end this run.
    Wait(host::EventSystem::kMultiClickSeconds + 0.01);
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Pad").reached);
    EXPECT_EQ(pad.clicks, (std::vector<int>{1, 2, 3, 1, 1}));
}

TEST_F(ClickCountTest, TheDriversRunOfClicksAndAHeldPointerCarryTheirCounts) {
    CountLog& pad = MakePad("Pad", {0, 0});
    ASSERT_TRUE(host::UiDriver::MultiClick("Canvas/Pad", 2).reached);
    EXPECT_EQ(pad.clicks, (std::vector<int>{1, 2}));
    // One second is longer than a run allows, so the next click starts at 1.
    Wait(1);
    ASSERT_TRUE(host::UiDriver::MultiClick("Canvas/Pad", 0).reached) << "a count below 1 clicks once";
    EXPECT_EQ(pad.clicks, (std::vector<int>{1, 2, 1}));

    // A finger put down and lifted is the next press of the run.
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Pad").reached);
    Wait(0.1);
    ASSERT_TRUE(host::UiDriver::Release("Canvas/Pad").reached);
    EXPECT_EQ(pad.clicks, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(pad.downs.back(), 2);

    // Each finger keeps its own run.
    Wait(1);
    // Two fingers press the same pad at the same moment. A run shared between them would give 1
    // and 2 in place of 1 and 1.
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Pad", {0, 0}, 1).reached);
    ASSERT_TRUE(host::UiDriver::Release("Canvas/Pad", 1).reached);
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Pad", {0, 0}, 2).reached);
    ASSERT_TRUE(host::UiDriver::Release("Canvas/Pad", 2).reached);
    EXPECT_EQ(pad.clicks, (std::vector<int>{1, 2, 1, 2, 1, 1}));

    // Forgetting the presses forgets the runs.
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Pad").reached);
    host::EventSystem::ForgetPresses();
    // Same pad, same finger and no time passed: without the forgetting this click would count 2.
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Pad").reached);
    EXPECT_EQ(pad.clicks.back(), 1);
}

}  // namespace
