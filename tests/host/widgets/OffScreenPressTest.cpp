// The driver presses where a finger can: a widget whose centre lies off the screen is not reached,
// whatever lies there, and says where it stands; a screen point off the screen is not tapped.

#include <gtest/gtest.h>

#include <string>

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

class OffScreenPressTest : public ::testing::Test {
protected:
    host::ManualClock clock;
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
        const int before = clicks;
        const UiDriver::Outcome click = UiDriver::Click(std::string("Canvas/") + c.name);
        EXPECT_TRUE(click.found);
        EXPECT_EQ(click.reached, c.onScreen);
        EXPECT_EQ(click.offScreen, !c.onScreen);
        EXPECT_EQ(clicks, before + (c.onScreen ? 1 : 0)) << "nothing is pressed off the screen";
        if (!c.onScreen) {
            EXPECT_EQ(click.point, host::EventSystem::CanvasToScreen(c.at));
            EXPECT_FALSE(UiDriver::Press(std::string("Canvas/") + c.name).reached);
            EXPECT_FALSE(host::EventSystem::AnyPressed());
            EXPECT_TRUE(UiDriver::Drag(std::string("Canvas/") + c.name, {10, 0}).offScreen);
            EXPECT_TRUE(UiDriver::Scroll(std::string("Canvas/") + c.name, {0, 1}).offScreen);
        }
    }
}

// Until it is turned on, the driver presses wherever a widget stands.
TEST_F(OffScreenPressTest, PressesOffTheScreenAreMadeWhileTheRefusalIsOff) {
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
    const UiDriver::Outcome typed = UiDriver::Type("Canvas/Field", "侠客");
    EXPECT_FALSE(typed.reached);
    EXPECT_TRUE(typed.offScreen);
    EXPECT_EQ(field.GetText(), "");

    EXPECT_TRUE(UiDriver::OffScreen({-1, 10}));
    EXPECT_TRUE(UiDriver::OffScreen({10, 721}));
    EXPECT_FALSE(UiDriver::OffScreen({1280, 720}));
    const UiDriver::TapOutcome tap = UiDriver::Tap({1300, 100});
    EXPECT_TRUE(tap.offScreen);
    EXPECT_FALSE(tap.toWorld);
}

}  // namespace
