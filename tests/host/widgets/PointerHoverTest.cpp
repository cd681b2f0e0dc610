// What a pointer is over: enter and exit as a finger presses, slides and lifts, the drop at the end
// of a drag, the scroll wheel and the word to a drag handler that a drag may begin.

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
using Heard = std::vector<std::string>;

// Writes every event it hears into one shared list, marked with its object's name.
class HoverLog : public host::Component,
                 public host::IPointerEnterHandler,
                 public host::IPointerExitHandler,
                 public host::IPointerDownHandler,
                 public host::IPointerUpHandler,
                 public host::IPointerClickHandler,
                 public host::IDropHandler,
                 public host::IScrollHandler {
public:
    Heard* into = nullptr;
    glm::vec2 scrolled{0, 0};
    GameObject* enteredOver = nullptr;

    void OnPointerEnter(host::PointerEventData& data) override {
        enteredOver = data.pointerEnter;
        Note("enter");
    }
    void OnPointerExit(host::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(host::PointerEventData&) override { Note("down"); }
    void OnPointerUp(host::PointerEventData&) override { Note("up"); }
    void OnPointerClick(host::PointerEventData&) override { Note("click"); }
    void OnDrop(host::PointerEventData&) override { Note("drop"); }
    void OnScroll(host::PointerEventData& data) override {
        scrolled += data.scrollDelta;
        Note("scroll");
    }

private:
    void Note(const char* what) { into->push_back(GetGameObject().Name() + " " + what); }
};

// A drag handler that is told on every press that a drag may begin.
class Dragged : public host::Component,
                public host::IDragHandler,
                public host::IInitializePotentialDragHandler {
public:
    int told = 0;
    int drags = 0;
    void OnDrag(host::PointerEventData&) override { ++drags; }
    void OnInitializePotentialDrag(host::PointerEventData&) override { ++told; }
};

class PointerHoverTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    GameObject* canvas = nullptr;
    Heard heard;

    void SetUp() override {
        host::Screen::ResetForTests();
        host::EventSystem::ForgetPresses();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        canvas->AddComponent<host::GraphicRaycaster>();
    }
    void TearDown() override { host::EventSystem::ForgetPresses(); }

    // An image of the size at a point of its parent, logging what it hears.
    HoverLog& Pad(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size) {
        GameObject& object = GameObject::Create(name, parent ? parent : canvas);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        object.AddComponent<host::Image>();
        HoverLog& log = object.AddComponent<HoverLog>();
        log.into = &heard;
        return log;
    }
};

TEST_F(PointerHoverTest, AFingerEntersWhatItPressesLeavesWhatItSlidesOffAndExitsAllWhenLifted) {
    // A panel with two buttons side by side, and a pad beside the panel.
    HoverLog& panel = Pad("Panel", nullptr, {-150, 0}, {400, 200});
    Pad("Left", &panel.GetGameObject(), {-100, 0}, {150, 150});
    Pad("Right", &panel.GetGameObject(), {100, 0}, {150, 150});
    Pad("Away", nullptr, {200, 0}, {150, 150});

    ASSERT_TRUE(host::UiDriver::Press("Canvas/Panel/Left").reached);
    EXPECT_EQ(heard, (Heard{"Left enter", "Panel enter", "Left down"}));
    EXPECT_EQ(panel.enteredOver, panel.GetGameObject().FindChild("Left"))
        << "the object hit is what it is over";

    // Onto the other button of the panel: the panel stays entered.
    heard.clear();
    host::UiDriver::DragPressed({200, 0}, 1);
    EXPECT_EQ(heard, (Heard{"Left exit", "Right enter"}));

    // Off the panel onto the pad, then onto nothing.
    heard.clear();
    host::UiDriver::DragPressed({200, 0}, 1);
    EXPECT_EQ(heard, (Heard{"Right exit", "Panel exit", "Away enter"}));
    heard.clear();
    host::UiDriver::DragPressed({0, 300}, 1);
    EXPECT_EQ(heard, (Heard{"Away exit"}));

    // Back onto the pad and lifted there: up goes to what was pressed, and the lift exits.
    heard.clear();
    host::UiDriver::DragPressed({0, -300}, 1);
    host::EventSystem::ReleasePressed();
    EXPECT_EQ(heard, (Heard{"Away enter", "Left up", "Away exit"}));

    // A tap enters and exits around its down, up and click.
    heard.clear();
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Away").reached);
    EXPECT_EQ(heard, (Heard{"Away enter", "Away down", "Away up", "Away click", "Away exit"}));
}

TEST_F(PointerHoverTest, ADragIsDroppedOnWhatLiesUnderItsEnd) {
    HoverLog& source = Pad("Source", nullptr, {-200, 0}, {100, 100});
    Dragged& drag = source.GetGameObject().AddComponent<Dragged>();
    HoverLog& target = Pad("Target", nullptr, {200, 0}, {200, 200});
    Pad("Inner", &target.GetGameObject(), {0, 0}, {50, 50});
    // The inner image takes no drop itself: the drop goes up to the target.
    target.GetGameObject().FindChild("Inner")->GetComponent<HoverLog>()->SetEnabled(false);

    ASSERT_TRUE(host::UiDriver::Drag("Canvas/Source", {400, 0}, 4).reached);
    EXPECT_EQ(drag.told, 1);
    EXPECT_EQ(drag.drags, 4);
    const Heard expected{"Source enter", "Source down", "Source exit", "Target enter",
                         "Target drop",  "Source up",   "Target exit"};
    EXPECT_EQ(heard, expected);

    // A held finger: dropped where it is let go, nothing dropped without a drag.
    heard.clear();
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Source").reached);
    EXPECT_EQ(drag.told, 2);
    host::UiDriver::DragPressed({400, 10}, 2);
    host::EventSystem::ReleasePressed();
    EXPECT_EQ(heard, (Heard{"Source enter", "Source down", "Source exit", "Target enter", "Target drop",
                            "Source up", "Target exit"}));
    heard.clear();
    ASSERT_TRUE(host::UiDriver::Click("Canvas/Target").reached);
    EXPECT_EQ(heard, (Heard{"Target enter", "Target down", "Target up", "Target click", "Target exit"}));
}

TEST_F(PointerHoverTest, TheScrollWheelGoesToTheNearestScrollHandlerUnderThePointer) {
    HoverLog& list = Pad("List", nullptr, {0, 0}, {300, 300});
    GameObject& row = GameObject::Create("Row", &list.GetGameObject());
    row.AddComponent<host::RectTransform>().SetSizeDelta({280, 60});
    row.AddComponent<host::Image>();
    const host::UiDriver::Outcome outcome = host::UiDriver::Scroll("Canvas/List/Row", {0, -3});
    EXPECT_TRUE(outcome.reached);
    EXPECT_EQ(heard, (Heard{"List scroll"}));
    EXPECT_EQ(list.scrolled, glm::vec2(0, -3));
    EXPECT_EQ(host::EventSystem::Scroll({600, 0}, {0, 1}).hit, nullptr) << "nothing under the pointer";
}

TEST_F(PointerHoverTest, AnExitHandlerThatDestroysTheNextObjectEndsTheWalkQuietly) {
    HoverLog& outer = Pad("Outer", nullptr, {0, 0}, {300, 300});
    HoverLog& inner = Pad("Inner", &outer.GetGameObject(), {0, 0}, {100, 100});
    Pad("Away", nullptr, {400, 0}, {100, 100});
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Outer/Inner").reached);
    // Leaving the inner pad destroys the whole panel before its outer part hears the exit.
    struct Destroyer : host::Component, host::IPointerExitHandler {
        GameObject* victim = nullptr;
        void OnPointerExit(host::PointerEventData&) override { host::Engine::DestroyImmediate(*victim); }
    };
    inner.GetGameObject().AddComponent<Destroyer>().victim = &outer.GetGameObject();
    heard.clear();
    host::UiDriver::DragPressed({400, 0}, 1);
    host::EventSystem::ReleasePressed();
    EXPECT_EQ(heard, (Heard{"Inner exit", "Away enter", "Away exit"}));
}

}  // namespace
