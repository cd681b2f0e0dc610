#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/UiDriver.h"
#include "hud/TouchAreaController.h"
#include "hud/screen/HudScreenFixture.h"

namespace {

// The joystick of the HUD's own template, with its events written down.
class TouchAreaControllerTest : public HudScreenFixture {
protected:
    MainUIView* view = nullptr;
    TouchAreaController* stick = nullptr;
    std::vector<std::string> heard;
    glm::vec2 lastMove{0, 0};
    std::string stickPath;

    void SetUp() override {
        HudScreenFixture::SetUp();
        view = &Ready();
        stick = view->touchController.Get();
        ASSERT_NE(stick, nullptr);
        stickPath = view->GetGameObject().Path() + "/JoyStick";
        stick->onMoveStart.AddListener([this] { heard.push_back("start"); });
        stick->onMove.AddListener([this](glm::vec2 offset) {
            heard.push_back("move");
            lastMove = offset;
        });
        stick->onMoveEnd.AddListener([this] { heard.push_back("end"); });
    }

    void TearDown() override {
        // The listeners write into this test's members, which go before the engine's teardown.
        if (host::Handle<TouchAreaController> alive{stick}; alive) {
            stick->onMoveStart.RemoveAllListeners();
            stick->onMove.RemoveAllListeners();
            stick->onMoveEnd.RemoveAllListeners();
        }
        HudScreenFixture::TearDown();
    }

    glm::vec2 Thumb() const { return stick->thumb->AnchoredPosition(); }
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& e : heard) n += e == event;
        return n;
    }
    int NoviceTriggers() const {
        int n = 0;
        for (const auto* sent : facade.Of("START_DO_NOVICE"))
            n += std::any_cast<std::int32_t>(sent->body) == TouchAreaController::kNoviceTrigger;
        return n;
    }
    // A pointer event at a point given from the stick's centre, in canvas units.
    host::PointerEventData At(glm::vec2 fromCentre) const {
        host::PointerEventData data;
        data.position = glm::vec2(stick->touch->GetTransform().Position()) + fromCentre;
        return data;
    }
};

TEST_F(TouchAreaControllerTest, InitTakesTheTemplatesPartsAndTheInnerRadiusOfTheDefaults) {
    EXPECT_FLOAT_EQ(stick->innerRadius, 56);
    EXPECT_EQ(&stick->touch->GetGameObject(), ChildOf(*view, "JoyStick/New Joystick"));
    EXPECT_EQ(&stick->thumb->GetGameObject(), ChildOf(*view, "JoyStick/Thumb"));
    EXPECT_EQ(&stick->bg1->GetGameObject(), ChildOf(*view, "JoyStick/BG"));
    EXPECT_EQ(&stick->bg2->GetGameObject(), ChildOf(*view, "JoyStick/BG1"));
    ASSERT_TRUE(stick->imgThumb);
    EXPECT_FLOAT_EQ(stick->imgThumb->color.a, TouchAreaController::kIdleAlpha);
}

TEST_F(TouchAreaControllerTest, PressDragAndReleaseStartMoveAndEndTheWalk) {
    ASSERT_TRUE(host::UiDriver::Press(stickPath, {20, 10}).reached);
    EXPECT_EQ(heard, std::vector<std::string>{"start"});
    EXPECT_TRUE(stick->isPointerDown);
    EXPECT_EQ(Thumb(), glm::vec2(20, 10)) << "a press inside the areas puts the thumb under the finger";
    EXPECT_EQ(NoviceTriggers(), 1);
    Frame();
    EXPECT_FLOAT_EQ(stick->imgThumb->color.a, 1);
    EXPECT_FLOAT_EQ(stick->imgTouch->color.a, 1);

    host::UiDriver::DragPressed({180, -10}, 4);  // the finger ends 200 units right of the centre
    EXPECT_EQ(Count("move"), 4);
    EXPECT_NEAR(Thumb().x, 56, 1e-4);
    EXPECT_NEAR(Thumb().y, 0, 1e-4);
    EXPECT_NEAR(lastMove.x, 56, 1e-4) << "the offset is the thumb's from the base, in canvas units";
    EXPECT_NEAR(lastMove.y, 0, 1e-4);

    ASSERT_TRUE(host::UiDriver::Release(stickPath).reached);
    EXPECT_EQ(heard.back(), "end");
    EXPECT_EQ(Count("end"), 1);
    EXPECT_FALSE(stick->isPointerDown);
    EXPECT_EQ(Thumb(), glm::vec2(0, 0));
    Frame();
    EXPECT_FLOAT_EQ(stick->imgThumb->color.a, TouchAreaController::kIdleAlpha);

    ASSERT_TRUE(host::UiDriver::Press(stickPath).reached);
    EXPECT_EQ(NoviceTriggers(), 2) << "every press sends the trigger again";
}

TEST_F(TouchAreaControllerTest, TheThumbStaysOnTheCircleOfTheInnerRadius) {
    const struct {
        glm::vec2 finger;
        glm::vec2 thumb;
    } cases[] = {
        {{30, 0}, {30, 0}},    // inside: where the finger is
        {{0, -56}, {0, -56}},  // on the circle: kept
        {{200, 0}, {56, 0}},   // 200 out: 56 along the same line
        {{120, 160}, {33.6f, 44.8f}}, {{-300, -400}, {-33.6f, -44.8f}},
    };
    for (const auto& c : cases) {
        host::PointerEventData down = At({0, 0});
        stick->OnPointerDown(down);
        host::PointerEventData drag = At(c.finger);
        stick->OnDrag(drag);
        EXPECT_NEAR(Thumb().x, c.thumb.x, 1e-3) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(Thumb().y, c.thumb.y, 1e-3) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(glm::length(lastMove), glm::length(c.thumb), 1e-3);
        host::PointerEventData up = At(c.finger);
        stick->OnPointerUp(up);
    }
}

TEST_F(TouchAreaControllerTest, APressOutsideBothAreasStartsTheWalkAndLeavesTheThumb) {
    host::PointerEventData down = At({900, 500});
    ASSERT_FALSE(
        stick->isInBG(host::RectTransformUtility::WorldToScreenPoint(nullptr, glm::vec3(down.position, 0))));
    stick->OnPointerDown(down);
    EXPECT_EQ(heard, std::vector<std::string>{"start"});
    EXPECT_EQ(Thumb(), glm::vec2(0, 0));
    EXPECT_EQ(NoviceTriggers(), 1);
    host::PointerEventData drag = At({30, 0});
    stick->OnDrag(drag);
    EXPECT_NEAR(Thumb().x, 30, 1e-4) << "the first drag brings it under the finger";
}

TEST_F(TouchAreaControllerTest, ADragWithoutAPressDoesNothing) {
    host::PointerEventData drag = At({40, 0});
    stick->OnDrag(drag);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Thumb(), glm::vec2(0, 0));
}

TEST_F(TouchAreaControllerTest, ADisableOnlyRecentresAndTheReleaseAfterItEndsTheWalkOnce) {
    ASSERT_TRUE(host::UiDriver::Press(stickPath, {10, 0}).reached);
    host::UiDriver::DragPressed({60, 0}, 2);
    ASSERT_GT(glm::length(Thumb()), 50);
    ChildOf(*view, "JoyStick")->SetActive(false);
    EXPECT_EQ(Count("end"), 0) << "a disable raises no end";
    EXPECT_FALSE(stick->isPointerDown);
    EXPECT_EQ(Thumb(), glm::vec2(0, 0));
    Frame();
    EXPECT_FLOAT_EQ(stick->imgThumb->color.a, TouchAreaController::kIdleAlpha);

    // The finger lifts once the stick is back: no press is in progress, the walk ends all the same.
    ChildOf(*view, "JoyStick")->SetActive(true);
    ASSERT_TRUE(host::UiDriver::Release(stickPath).reached);
    EXPECT_EQ(Count("end"), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "move", "move", "end"}));

    // A release that no press preceded at all ends it once too; a disable without a press, never.
    host::PointerEventData up = At({0, 0});
    stick->OnPointerUp(up);
    EXPECT_EQ(Count("end"), 2);
    ChildOf(*view, "JoyStick")->SetActive(false);
    EXPECT_EQ(Count("end"), 2);
}

TEST_F(TouchAreaControllerTest, TheCameraAsksWhetherATouchLiesOnTheStickOrTheSkillArea) {
    // The default screen is the canvas's size: a screen point is the canvas point plus (640, 360).
    const struct {
        glm::vec2 screen;
        bool thumb;
        bool skill;
    } cases[] = {
        {{200, 180}, true, false},   // the stick's centre
        {{55, 35}, true, false},     // inside "BG", near its lower left corner
        {{450, 300}, true, false},   // only in "BG1"
        {{660, 600}, false, false},  // the middle of the top
        {{1060, 220}, false, true},  // the skill area's centre
        {{1279, 1}, false, true},    // its lower right corner
        {{835, 220}, false, false},  // just left of it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(view->touchInThumb(c.screen), c.thumb) << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(view->touchInSkill(c.screen), c.skill) << c.screen.x << "," << c.screen.y;
    }
}

}  // namespace
