/*
 * Checks pointers that stay down across calls: press, drag, release and timed hold, one finger or
 * several. The UI driver finds widgets by path and feeds the event system, which remembers what
 * each finger holds, and a logging component records the events that arrive. That memory is shared
 * between tests and is cleared around each one. The last test turns to the conversion between
 * screen points and rectangles seen by a UI camera.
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
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"

namespace {

using host::GameObject;

// Writes down every pointer event it hears, with the pointer's position.
class PointerLog : public host::Component,
                   public host::IPointerDownHandler,
                   public host::IPointerUpHandler,
                   public host::IPointerClickHandler,
                   public host::IBeginDragHandler,
                   public host::IDragHandler,
                   public host::IEndDragHandler {
public:
    // Filled in step with the positions below: entry i of one belongs to entry i of the other.
    std::vector<std::string> heard;
    std::vector<glm::vec2> at;
    void OnPointerDown(host::PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(host::PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(host::PointerEventData& data) override { Note("click", data); }
    void OnBeginDrag(host::PointerEventData& data) override { Note("begin", data); }
    void OnDrag(host::PointerEventData& data) override { Note("drag", data); }
    void OnEndDrag(host::PointerEventData& data) override { Note("end", data); }

private:
    void Note(const char* what, const host::PointerEventData& data) {
        heard.emplace_back(what);
        at.push_back(data.position);
    }
};

// The canvas matches the screen's size, so one canvas unit is one pixel unless a test changes the
// resolution.
class HeldPointerTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    GameObject* canvas = nullptr;

    void SetUp() override {
        host::Screen::ResetForTests();  // 1280 x 720, the canvas's own size
        host::EventSystem::ForgetPresses();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::GraphicRaycaster>();
    }
    void TearDown() override { host::EventSystem::ForgetPresses(); }

    // An image of the size centred at a canvas point, listening to the pointer.
    PointerLog& MakePad(const std::string& name, glm::vec2 at, glm::vec2 size) {
        GameObject& object = GameObject::Create(name, canvas);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        object.AddComponent<host::Image>();
        return object.AddComponent<PointerLog>();
    }
    // Time passes in small steps with a frame after each, so whatever waits on game time is looked
    // at along the way, not just at the end.
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            engine.Step();
        }
    }
};

TEST_F(HeldPointerTest, PressDragAndReleaseComeAsSeparateStepsWithoutAClick) {
    PointerLog& pad = MakePad("Pad", {0, 0}, {200, 200});
    // The offset counts from the pad's centre, and positions are canvas points measured from the
    // canvas's centre, so this press is at (10, 0).
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Pad", {10, 0}).reached);
    EXPECT_EQ(pad.heard, std::vector<std::string>{"down"});
    EXPECT_EQ(pad.at.back(), glm::vec2(10, 0));
    ASSERT_EQ(host::EventSystem::PressedObject(), &pad.GetGameObject());

    // Two steps from (10, 0) by (40, 20) in all end at (50, 20). The first step brings both the
    // begin and a drag, hence one begin and two drags.
    EXPECT_TRUE(host::UiDriver::DragPressed({40, 20}, 2).reached);
    EXPECT_EQ(pad.heard, (std::vector<std::string>{"down", "begin", "drag", "drag"}));
    EXPECT_EQ(pad.at.back(), glm::vec2(50, 20));

    // The drag leaves the pad: it still holds the finger.
    host::UiDriver::DragPressed({400, 0}, 1);
    EXPECT_EQ(pad.at.back(), glm::vec2(450, 20));
    EXPECT_TRUE(host::UiDriver::Release("Canvas/Pad").reached);
    // The drag ends before the finger goes up, and no click follows a press that turned into a
    // drag.
    EXPECT_EQ(pad.heard, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "end", "up"}));
    EXPECT_EQ(host::EventSystem::PressedObject(), nullptr);
    EXPECT_FALSE(host::UiDriver::DragPressed({1, 1}).found) << "no finger down any more";
}

TEST_F(HeldPointerTest, APressReleasedInPlaceClicksAndOnlyTheHoldingWidgetReleases) {
    PointerLog& pad = MakePad("Pad", {-200, 0}, {100, 100});
    PointerLog& other = MakePad("Other", {200, 0}, {100, 100});
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Pad").reached);
    // The widget exists but does not hold the finger, so the outcome is found and not reached,
    // with the path of the real holder. The press stays as it was, and the right release below
    // still works.
    const host::UiDriver::Outcome wrong = host::UiDriver::Release("Canvas/Other");
    EXPECT_TRUE(wrong.found);
    EXPECT_FALSE(wrong.reached);
    EXPECT_EQ(wrong.hitPath, "Canvas/Pad");
    EXPECT_TRUE(other.heard.empty());
    ASSERT_TRUE(host::UiDriver::Release("Canvas/Pad").reached);
    EXPECT_EQ(pad.heard, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(HeldPointerTest, FingersAreHeldApartAndAPressOfAHeldFingerLiftsItFirst) {
    PointerLog& left = MakePad("Left", {-200, 0}, {100, 100});
    PointerLog& right = MakePad("Right", {200, 0}, {100, 100});
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Left", {0, 0}, 0).reached);
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Right", {0, 0}, 1).reached);
    // The arguments are the movement, the number of steps and the finger. Moving finger 1 must
    // leave the log of finger 0's pad alone.
    host::UiDriver::DragPressed({5, 0}, 1, 1);
    EXPECT_EQ(left.heard, std::vector<std::string>{"down"});
    EXPECT_EQ(right.heard, (std::vector<std::string>{"down", "begin", "drag"}));
    // Finger 0 still holds the left pad, so it is lifted there first. It never moved, so that lift
    // also counts as a click.
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Right", {0, 0}, 0).reached);
    EXPECT_EQ(left.heard, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(host::EventSystem::PressedObject(0), &right.GetGameObject());
    EXPECT_EQ(host::EventSystem::PressedObject(1), &right.GetGameObject());
}

TEST_F(HeldPointerTest, AHoldReleasesAfterItsGameTimeSoALongPressSeesTheFrames) {
    PointerLog& pad = MakePad("Pad", {0, 0}, {100, 100});
    ASSERT_TRUE(host::UiDriver::Hold("Canvas/Pad", 2.0).reached);
    // 19 frames of 0.1 s make 1.9 s, short of the 2 s hold.
    Frames(19, 0.1);
    EXPECT_EQ(pad.heard, std::vector<std::string>{"down"}) << "1.9 s: still held";
    // Two frames and not one: twenty additions of 0.1 may fall a hair to either side of 2.0, while
    // 2.1 is clearly past it.
    Frames(2, 0.1);
    EXPECT_EQ(pad.heard, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(host::EventSystem::PressedObject(), nullptr);
}

TEST_F(HeldPointerTest, ADestroyedPressedWidgetLetsTheFingerGoSilently) {
    PointerLog& pad = MakePad("Pad", {0, 0}, {100, 100});
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Pad").reached);
    // The pad is gone after this call, so the checks below ask the event system and do not read
    // the pad's log through its reference.
    host::Engine::DestroyImmediate(pad.GetGameObject());
    EXPECT_EQ(host::EventSystem::PressedObject(), nullptr);
    EXPECT_FALSE(host::UiDriver::DragPressed({10, 0}).reached);
    EXPECT_EQ(host::EventSystem::ReleasePressed().handler, nullptr);
}

TEST_F(HeldPointerTest, ACanvasWithItsRaycasterOffTakesNoTouch) {
    PointerLog& pad = MakePad("Pad", {0, 0}, {100, 100});
    canvas->GetComponent<host::GraphicRaycaster>()->SetEnabled(false);
    EXPECT_FALSE(host::UiDriver::Press("Canvas/Pad").reached);
    // The raycast itself finds nothing, so the refusal comes from the canvas's raycaster and not
    // from the pad.
    EXPECT_TRUE(host::EventSystem::RaycastAll({0, 0}).empty());
    canvas->GetComponent<host::GraphicRaycaster>()->SetEnabled(true);
    EXPECT_TRUE(host::UiDriver::Press("Canvas/Pad").reached);
    // A single down: the refused press left no trace on the pad.
    EXPECT_EQ(pad.heard, std::vector<std::string>{"down"});
}

TEST_F(HeldPointerTest, ScreenPointsAreTestedAgainstRectanglesThroughTheUiCamera) {
    host::Screen::SetResolution(2560, 1440);  // two pixels per canvas unit
    GameObject& holder = GameObject::Create("Holder", canvas);
    auto& parent = holder.AddComponent<host::RectTransform>();
    parent.SetSizeDelta({400, 400});
    parent.SetAnchoredPosition({100, 50});
    // The scale doubles the child's size but not the holder's own anchored position, so the area
    // runs from (0, 0) to (200, 100) in canvas units.
    holder.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& area = GameObject::Create("Area", &holder);
    auto& rect = area.AddComponent<host::RectTransform>();
    rect.SetSizeDelta({100, 50});  // 200 x 100 canvas units after the parent's scale, centred at (100, 50)
    GameObject& cameraObject = GameObject::Create("UI Camera");
    auto& camera = cameraObject.AddComponent<host::Camera>();
    camera.orthographic = true;
    // The canvas's centre is pixel (1280, 720) and a unit is two pixels, so the area covers x from
    // 1280 to 1680 and y from 720 to 920, with its centre at (1480, 820).
    const struct {
        glm::vec2 screen;
        bool inside;
    } cases[] = {
        {{1280 + 200, 720 + 100}, true},   // the centre
        {{1280 + 400, 720 + 200}, true},   // the top right corner, edges included
        {{1280 + 401, 720 + 100}, false},  // just right of it
        {{1280, 720}, true},               // the bottom left corner
        {{1279, 720}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::RectTransformUtility::RectangleContainsScreenPoint(rect, c.screen, &camera), c.inside)
            << c.screen.x << "," << c.screen.y;
    }
    glm::vec3 world;
    // The world point comes back through the last argument, so the return value is asserted before
    // the point is used.
    ASSERT_TRUE(host::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {1280 + 200, 720 + 100},
                                                                               &camera, world));
    EXPECT_EQ(world, glm::vec3(100, 50, 0));
    // The way back: 1280 + 2 * 100 = 1480 and 720 + 2 * 50 = 820.
    EXPECT_EQ(host::RectTransformUtility::WorldToScreenPoint(&camera, world), glm::vec2(1480, 820));

    host::RenderTexture texture(64, 64, 0);
    camera.targetTexture = &texture;
    // The same point was the area's centre a moment ago, so only the camera's target can make the
    // answer differ.
    EXPECT_FALSE(host::RectTransformUtility::RectangleContainsScreenPoint(rect, {1480, 820}, &camera))
        << "a camera drawing into a texture does not see the screen";
    // Puts the shared screen back, so the doubled resolution does not reach tests that do not
    // reset it themselves.
    host::Screen::ResetForTests();
}

}  // namespace
