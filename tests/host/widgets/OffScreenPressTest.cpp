// The driver presses where a finger can: a widget whose centre lies off the screen is not reached,
// whatever lies there, and says where it stands; a screen point off the screen is not tapped.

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
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"

namespace {

using host::GameObject;
using host::UiDriver;

// Each test gets a fresh engine and a 1280 x 720 canvas with the refusal switched on. Held
// presses, the refusal switch and the screen size are static state shared by the whole test
// process, so SetUp puts them in a known state and TearDown leaves the switch off for the tests
// that follow.
class OffScreenPressTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    // The engine is built from the clock, so the clock has to be declared before it.
    host::Engine engine{clock};
    GameObject* canvas = nullptr;

    void SetUp() override {
        host::Screen::ResetForTests();  // 1280 x 720, the canvas's size
        host::EventSystem::ForgetPresses();
        host::SetRefuseOffScreenPresses(true);
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::GraphicRaycaster>();
    }
    void TearDown() override {
        host::SetRefuseOffScreenPresses(false);
        host::EventSystem::ForgetPresses();
    }

    // The button is 240 x 48 around the given centre, so it reaches 120 to either side and 24 up
    // and down. The name becomes the last part of the path the driver looks it up by, as in
    // Canvas/Centre.
    host::Button& MakeButton(const std::string& name, glm::vec2 at) {
        GameObject& object = GameObject::Create(name, canvas);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({240, 48});
        rect.SetAnchoredPosition(at);
        object.AddComponent<host::Image>();
        return object.AddComponent<host::Button>();
    }
};

TEST_F(OffScreenPressTest, AWidgetWhoseCentreLiesOffTheScreenIsNotReached) {
    int clicks = 0;
    struct Case {
        const char* name;
        glm::vec2 at;  // canvas units, the screen's centre at 0, 0
        bool onScreen;
    };
    // The centre alone decides. The screen spans -640 to 640 and -360 to 360 in canvas units, so
    // NearTheEdge at 630, -350 is reached although its rectangle runs on to 750 and -374.
    // PastTheRight at 660 is refused although its left edge, at 540, is still on the screen.
    const Case cases[] = {
        {"Centre", {0, 0}, true},
        {"NearTheEdge", {630, -350}, true},
        {"BelowTheBottom", {430, -424}, false},
        {"AboveTheTop", {-120, 396}, false},
        {"PastTheRight", {660, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeButton(c.name, c.at).onClick.AddListener([&clicks] { ++clicks; });
        // The counter runs on through all the cases, so each one is judged by its own increase.
        const int before = clicks;
        const UiDriver::Outcome click = UiDriver::Click(std::string("Canvas/") + c.name);
        EXPECT_TRUE(click.found);
        EXPECT_EQ(click.reached, c.onScreen);
        EXPECT_EQ(click.offScreen, !c.onScreen);
        EXPECT_EQ(clicks, before + (c.onScreen ? 1 : 0)) << "nothing is pressed off the screen";
        if (!c.onScreen) {
            // A refused press still reports where the widget stands: 430, -424 from the screen's
            // centre is the screen point 1070, -64.
            EXPECT_EQ(click.point, host::EventSystem::CanvasToScreen(c.at));
            EXPECT_FALSE(UiDriver::Press(std::string("Canvas/") + c.name).reached);
            // A refusal must leave no press held, or the next case would start with a finger
            // already down.
            EXPECT_FALSE(host::EventSystem::AnyPressed());
            // A drag is judged by where it starts, and none of these widgets starts on the screen.
            EXPECT_TRUE(UiDriver::Drag(std::string("Canvas/") + c.name, {10, 0}).offScreen);
            EXPECT_TRUE(UiDriver::Scroll(std::string("Canvas/") + c.name, {0, 1}).offScreen);
        }
    }
}

// Until it is turned on, the driver presses wherever a widget stands.
TEST_F(OffScreenPressTest, PressesOffTheScreenAreMadeWhileTheRefusalIsOff) {
    // Undoes what SetUp switched on; the position is the one refused as BelowTheBottom above.
    host::SetRefuseOffScreenPresses(false);
    int clicks = 0;
    MakeButton("BelowTheBottom", {430, -424}).onClick.AddListener([&clicks] { ++clicks; });
    EXPECT_TRUE(UiDriver::Click("Canvas/BelowTheBottom").reached);
    EXPECT_EQ(clicks, 1);
}

TEST_F(OffScreenPressTest, AFieldOffTheScreenTakesNoTypingAndAPointOffTheScreenNoTap) {
    GameObject& object = GameObject::Create("Field", canvas);
    auto& rect = object.AddComponent<host::RectTransform>();
    rect.SetSizeDelta({240, 48});
    rect.SetAnchoredPosition({0, -424});
    object.AddComponent<host::Image>();
    host::InputField& field = object.AddComponent<host::InputField>();
    // Typing goes through the same check as a press: the field is found, but its centre lies 64
    // units under the bottom edge, so its text stays empty.
    const UiDriver::Outcome typed = UiDriver::Type("Canvas/Field", "侠客");
    EXPECT_FALSE(typed.reached);
    EXPECT_TRUE(typed.offScreen);
    EXPECT_EQ(field.GetText(), "");

    EXPECT_TRUE(UiDriver::OffScreen({-1, 10}));
    EXPECT_TRUE(UiDriver::OffScreen({10, 721}));
    // The edges count as on the screen: 1280, 720 passes, while 721 and -1 are outside.
    EXPECT_FALSE(UiDriver::OffScreen({1280, 720}));
    const UiDriver::TapOutcome tap = UiDriver::Tap({1300, 100});
    EXPECT_TRUE(tap.offScreen);
    EXPECT_FALSE(tap.toWorld);
}

// What must settle before a press (widgets that take their places then) runs before the driver
// reads where the press lands, and a tap tells it the point.
TEST_F(OffScreenPressTest, ThePreparationForAPressRunsBeforeTheDriverLooksWhereItLands) {
    // The callback below captures nothing, so what it shares with the test has to be static.
    // Statics outlive the test body, hence the clearing before use.
    static host::RectTransform* waiting = nullptr;
    static std::vector<glm::vec2> taps;
    static std::vector<const GameObject*> targets;
    static int calls = 0;
    calls = 0;
    taps.clear();
    targets.clear();
    host::Button& button = MakeButton("Waiting", {430, -424});
    waiting = button.GetGameObject().GetComponent<host::RectTransform>();
    // A press on a widget passes the widget and a null tap; a tap on a point passes a null target
    // and the point.
    UiDriver::SetBeforePress([](const GameObject* target, const glm::vec2* tap) {
        ++calls;
        targets.push_back(target);
        if (tap) taps.push_back(*tap);
        // Brings the button from below the screen to its centre, so the press succeeds only if the
        // driver reads the position after this call.
        if (waiting) waiting->SetAnchoredPosition({0, 0});
    });
    const UiDriver::Outcome click = UiDriver::Click("Canvas/Waiting");
    EXPECT_TRUE(click.reached) << "moved onto the screen before the press looked";
    EXPECT_EQ(calls, 1);
    // Puts the button off the screen again, so that Press has to rely on the callback just as
    // Click did.
    waiting->SetAnchoredPosition({430, -424});
    EXPECT_TRUE(UiDriver::Press("Canvas/Waiting").reached);
    host::EventSystem::ReleasePressed();
    // The tap that follows is then recorded without moving the button.
    waiting = nullptr;
    UiDriver::Tap({640, 360});
    EXPECT_EQ(calls, 3);
    // One entry from three calls, since Click and Press passed no tap. The screen point 640, 360
    // is the middle of the screen and so 0, 0 on the canvas.
    EXPECT_EQ(taps, std::vector<glm::vec2>{glm::vec2(0, 0)}) << "the tap's point in canvas units";
    const GameObject* pressed = &button.GetGameObject();
    EXPECT_EQ(targets, (std::vector<const GameObject*>{pressed, pressed, nullptr}));
    // The callback is static as well and TearDown does not clear it; left in place, it would run
    // before presses made by later tests.
    UiDriver::SetBeforePress(nullptr);
}

}  // namespace
