/*
 * Checks the immediate-mode GUI, in which a component registers a drawing function and the engine
 * calls it on each step. The controls drawn are recorded, so tests can read them through LastEvent
 * and press a button by its label. The record is static and outlives an engine, hence the reset
 * before each test.
 */
#include <gtest/gtest.h>

#include "host/gui/Gui.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

using host::Gui;

// Draws one area with a button and a label. The colour is set between the two, so the button shows
// the default and the label the change. Button returns true in the event that carries out a press.
class Panel : public host::Component {
public:
    int presses = 0;

protected:
    void Awake() override {
        // The function uses this, so it is registered with the component as its owner and must not
        // be run once that is gone.
        Gui::AddDrawer(*this, [this] {
            Gui::BeginArea({10, 10, 100, 50});
            if (Gui::Button({10, 10, 100, 20}, "Open/Close")) ++presses;
            Gui::SetColor({1, 0, 0, 1});
            Gui::Label({0, 0, 50, 20}, "line");
            Gui::EndArea();
        });
    }
};

class GuiTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    void SetUp() override { Gui::ResetForTests(); }
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
    }
};

TEST_F(GuiTest, EachFrameRecordsTheControlsWithTheirRectanglesAndColours) {
    host::GameObject::Create("Panel").AddComponent<Panel>();
    Frame();
    const auto& controls = Gui::LastEvent();
    // Area, button and label are recorded; setting a colour and ending the area add no entry.
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].kind, host::GuiKind::Area);
    EXPECT_EQ(controls[1].kind, host::GuiKind::Button);
    EXPECT_EQ(controls[1].text, "Open/Close");
    // The rectangle is recorded as passed in, not shifted by the area's origin.
    EXPECT_EQ(controls[1].rect, (host::GuiRect{10, 10, 100, 20}));
    EXPECT_EQ(controls[1].color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(controls[2].color, glm::vec4(1, 0, 0, 1));
    Frame();
    EXPECT_EQ(Gui::LastEvent().size(), 3u) << "each event starts afresh";
    // The red set at the end of the first frame must not leak into the next one.
    EXPECT_EQ(Gui::LastEvent()[1].color, glm::vec4(1, 1, 1, 1));
}

TEST_F(GuiTest, AButtonIsPressedByItsLabelInTheNextEventOnly) {
    Panel& panel = host::GameObject::Create("Panel").AddComponent<Panel>();
    EXPECT_FALSE(Gui::PressButton("Open/Close")) << "nothing drawn yet";
    Frame();
    EXPECT_FALSE(Gui::PressButton("Other"));
    // Accepted because the last event drew this label, but the press is carried out only when the
    // next frame draws the button, and is then used up.
    EXPECT_TRUE(Gui::PressButton("Open/Close"));
    Frame();
    EXPECT_EQ(panel.presses, 1);
    Frame();
    EXPECT_EQ(panel.presses, 1);
}

TEST_F(GuiTest, InactiveOrDestroyedOwnersDrawNothing) {
    host::GameObject& object = host::GameObject::Create("Panel");
    object.AddComponent<Panel>();
    object.SetActive(false);
    Frame();
    EXPECT_TRUE(Gui::LastEvent().empty());
    object.SetActive(true);
    // The object is active again, so only its destruction can keep the panel from drawing.
    host::Engine::Destroy(object);
    Frame();
    Frame();
    EXPECT_TRUE(Gui::LastEvent().empty());
}

TEST(GuiEngineTest, AnEngineMadeAfterAnotherGetsItsOwnGuiEvents) {
    Gui::ResetForTests();
    // The GUI isn't reset between the runs, so the second engine has to get its events despite
    // what the first one left.
    for (int run = 0; run < 2; ++run) {
        host::ManualClock clock;
        host::Engine engine{clock};
        host::GameObject::Create("Panel").AddComponent<Panel>();
        clock.Advance(0.1);
        engine.Step();
        EXPECT_EQ(Gui::LastEvent().size(), 3u) << "engine " << run;
    }
}

}  // namespace
