/*
 * Checks what pointer listeners and press triggers do on down, up, exit, click, drag and drop:
 * callbacks, sounds, scale and position. Most tests call the handlers directly with one shared
 * event record, while the last fixture sends presses through a canvas and the event system. Time
 * comes from a manual clock that Frames moves by a thirtieth of a second before each engine step,
 * so hold times become exact frame counts. Sound requests end in a replaced loader that writes the
 * clip path into sounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/seam/SeamOverride.h"
#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "ui/pointer/ForwardingListeners.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PointerDownUpListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/pointer/ToggleAndScaleListeners.h"
#include "util/sound/SoundSeams.h"
#include "util/sound/SoundUtil.h"

namespace {

// An engine at 30 frames a second and a resource manager that notes which clips are asked for.
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SoundUtil::ResetForTests();
        seams.Set(SoundSeams::Instance().settings, [] { return SoundUtil::Settings{}; });
        // Notes the path when the clip is asked for and never calls the clip callback, so the
        // tests see requests and not playback.
        seams.Set(
            SoundSeams::Instance().loadTemplateAsync,
            [this](const std::string& folder, SoundUtil::AssetType, const std::string& name,
                   const std::string&, SoundUtil::ClipCallback) { sounds.push_back(folder + "/" + name); });
    }
    void TearDown() override { SoundUtil::ResetForTests(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so that the step already sees the new time.
            clock.Advance(1.0 / 30);
            engine.Step();
        }
    }

    // Must stay declared before engine, which is built from it and has to be destroyed first.
    host::ManualClock clock;
    host::Engine engine{clock};
    host::PointerEventData event;
    SeamOverride seams;
    std::vector<std::string> sounds;
};

TEST_F(PointerTest, ClickPlaysTheButtonsSoundThenCallsBack) {
    struct Case {
        const char* objectName;
        const char* uiSound;
        bool play;
        std::vector<std::string> expected;
    };
    // With no sound of its own a button asks for the click clip, otherwise for its own. The names
    // BtnClose and closeMask get the closing clip, and for BtnClose that wins even over ui_baoguo.
    // With isPlayUISound off nothing is asked for.
    const Case cases[] = {
        {"BtnOk", "", true, {"Assets/Kelvast/Audio/UI/click"}},
        {"BtnBag", "ui_baoguo", true, {"Assets/Kelvast/Audio/UI/ui_baoguo"}},
        {"BtnClose", "ui_baoguo", true, {"Assets/Kelvast/Audio/UI/ui_guanbi"}},
        {"closeMask", "", true, {"Assets/Kelvast/Audio/UI/ui_guanbi"}},
        {"BtnClose", "", false, {}},
    };
    for (const Case& c : cases) {
        sounds.clear();
        host::GameObject& button = host::GameObject::Create(c.objectName);
        PointerClickListener& listener = PointerClickListener::Get(button);
        listener.ui_sound = c.uiSound;
        listener.isPlayUISound = c.play;
        host::GameObject* clicked = nullptr;
        listener.onClick = [&](host::GameObject* object) { clicked = object; };
        listener.OnPointerClick(event);
        EXPECT_EQ(sounds, c.expected) << c.objectName;
        // Holds for the silent case too: switching the sound off must not stop the callback.
        EXPECT_EQ(clicked, &button) << c.objectName;
    }
}

TEST_F(PointerTest, GetSharesOneListenerAndSoundPlaysWithoutCallback) {
    host::GameObject& button = host::GameObject::Create("BtnOk");
    PointerClickListener& first = PointerClickListener::Get(button);
    // Get adds a listener only when the object has none, so callbacks set through one call are
    // still there at the next.
    EXPECT_EQ(&PointerClickListener::Get(button), &first);
    EXPECT_EQ(button.GetComponents<PointerClickListener>().size(), 1u);
    first.OnPointerClick(event);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(PointerTest, DownSoundOnlyWithADownCallback) {
    host::GameObject& button = host::GameObject::Create("Btn");
    PointerDownUpListener& listener = PointerDownUpListener::Get(button);
    listener.soundDown = "ui_jineng";
    // With no onDown set, the press is silent although soundDown is filled in.
    listener.OnPointerDown(event);
    EXPECT_TRUE(sounds.empty());
    int downs = 0;
    listener.onDown = [&](host::GameObject*, host::PointerEventData&) { ++downs; };
    listener.OnPointerDown(event);
    listener.OnPointerUp(event);  // no onUp: nothing
    EXPECT_EQ(sounds, (std::vector<std::string>{"Assets/Kelvast/Audio/UI/ui_jineng"}));
    EXPECT_EQ(downs, 1);
}

TEST_F(PointerTest, ForwardingListenersCallWithTheirObject) {
    host::GameObject& cell = host::GameObject::Create("Cell");
    std::vector<std::string> got;
    EventTriggerListener& trigger = EventTriggerListener::Get(cell);
    trigger.onDown = [&](host::GameObject* o) { got.push_back("down " + o->Name()); };
    trigger.onDragEnd = [&](host::GameObject* o) { got.push_back("dragEnd " + o->Name()); };
    OnStartDragListener::Get(cell).onBeginDrag = [&](host::GameObject*) { got.push_back("begin"); };
    trigger.OnPointerDown(event);
    trigger.OnPointerClick(event);  // no onClick: skipped
    OnStartDragListener::Get(cell).OnBeginDrag(event);
    // This listener has only onBeginDrag set, so the drag itself adds nothing to got.
    OnStartDragListener::Get(cell).OnDrag(event);
    trigger.OnEndDrag(event);
    EXPECT_EQ(got, (std::vector<std::string>{"down Cell", "begin", "dragEnd Cell"}));
}

TEST_F(PointerTest, LongPressSplitsStartRepeatAndLeave) {
    host::GameObject& button = host::GameObject::Create("Btn");
    auto& trigger = button.AddComponent<LongPressEventTrigger>();
    int start = 0, longPress = 0, leave = 0;
    trigger.onStart.AddListener([&] { ++start; });
    trigger.onLongPress.AddListener([&] { ++longPress; });
    trigger.onLeave.AddListener([&] { ++leave; });
    Frames(1);

    // A short tap: start and leave, no long press.
    trigger.OnPointerDown(event);
    // One frame is about 0.033 s, below the 0.1 s from which a press counts as long.
    Frames(1);
    trigger.OnPointerUp(event);
    EXPECT_EQ((std::vector<int>{start, longPress, leave}), (std::vector<int>{1, 0, 1}));

    // Held for a second at 30 frames a second: every frame after the first 0.1 s.
    trigger.OnPointerDown(event);
    Frames(30);
    // 30 frames less the first 3, which make up the 0.1 s, leaves 27.
    EXPECT_EQ(longPress, 27);
    trigger.OnPointerExit(event);
    Frames(5);
    EXPECT_EQ(longPress, 27);
    // Still the 1 from the tap: sliding off ends the repeats but does not raise onLeave.
    EXPECT_EQ(leave, 1);
}

TEST_F(PointerTest, ReleaseBehaviours) {
    host::GameObject& shrinkButton = host::GameObject::Create("Shrink");
    auto& shrink = shrinkButton.AddComponent<BtnShrinkTrigger>();
    // Ten seconds, far longer than the test holds the button, so no long press can mix in.
    shrink.durationThreshold = 10;
    shrink.OnPointerDown(event);
    EXPECT_FLOAT_EQ(shrinkButton.GetTransform().LocalScale().x, 0.95f);
    shrink.OnPointerExit(event);  // exit keeps the scale
    EXPECT_FLOAT_EQ(shrinkButton.GetTransform().LocalScale().y, 0.95f);
    int ups = 0;
    shrink.onPointerUp.AddListener([&] { ++ups; });
    shrink.OnPointerUp(event);
    EXPECT_EQ(ups, 1);
    // Only the release brings the scale back to 1, after the exit left it at 0.95.
    EXPECT_FLOAT_EQ(shrinkButton.GetTransform().LocalScale().z, 1);

    host::GameObject& pressButton = host::GameObject::Create("Press");
    host::GameObject& icon = host::GameObject::Create("Icon", &pressButton);
    auto& press = pressButton.AddComponent<ButtonPressEventTrigger>();
    press.durationThreshold = 0.5f;
    int presses = 0;
    press.onLongPress.AddListener([&] { ++presses; });
    press.OnPointerDown(event);
    // The shrinking is checked on the child icon, which has to exist before the press.
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 0.9f);
    // Two frames are about 0.07 s, well short of the 0.5 s threshold, so the one call counted
    // below comes from the release.
    Frames(2);
    press.OnPointerUp(event);
    EXPECT_EQ(presses, 1);  // a tap raises it once, on release
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1);

    host::GameObject& parentButton = host::GameObject::Create("Parent");
    auto& parentShrink = parentButton.AddComponent<ButtonPressEventParentShrinkTrigger>();
    parentShrink.durationThreshold = 10;
    int parentPresses = 0;
    parentShrink.onLongPress.AddListener([&] { ++parentPresses; });
    parentShrink.OnPointerDown(event);
    // Here it is the button's own transform that shrinks.
    EXPECT_FLOAT_EQ(parentButton.GetTransform().LocalScale().x, 0.9f);
    parentShrink.OnPointerUp(event);
    EXPECT_EQ(parentPresses, 1);
    EXPECT_FLOAT_EQ(parentButton.GetTransform().LocalScale().x, 1);

    host::GameObject& cornerButton = host::GameObject::Create("Corner");
    cornerButton.GetTransform().SetLocalPosition({10, 20, 0});
    auto& corner = cornerButton.AddComponent<BtnInCornerPress>();
    corner.corner = 3;
    corner.durationThreshold = 10;
    corner.OnPointerDown(event);
    // Corner 3 moves the button by +2 in x and -2 in y: (10, 20) becomes (12, 18).
    EXPECT_EQ(cornerButton.GetTransform().LocalPosition(), glm::vec3(12, 18, 0));
    corner.OnPointerUp(event);
    // The release must land exactly on the start, or repeated presses would make the button drift.
    EXPECT_EQ(cornerButton.GetTransform().LocalPosition(), glm::vec3(10, 20, 0));
}

TEST_F(PointerTest, RepeatPressActsAtOnceThenEveryInterval) {
    host::GameObject& button = host::GameObject::Create("Plus");
    auto& repeat = button.AddComponent<RepeatPressEventTrigger>();
    int acts = 0;
    repeat.m_OnLongpress = [&] { ++acts; };
    Frames(1);
    repeat.OnPointerDown(event);
    EXPECT_EQ(acts, 1);
    Frames(15);  // exactly 0.5 s: not more than the interval yet
    EXPECT_EQ(acts, 1);
    // The sixteenth frame makes about 0.533 s, the first time past the interval.
    Frames(1);
    EXPECT_EQ(acts, 2);
    repeat.OnPointerUp(event);
    // 40 frames are about 1.33 s, enough for two more acts if the release had not stopped them.
    Frames(40);
    EXPECT_EQ(acts, 2);

    // With needPointDown off the press itself does not act; the first act comes only once the
    // interval has passed, again on the sixteenth frame.
    repeat.needPointDown = false;
    repeat.OnPointerDown(event);
    EXPECT_EQ(acts, 2);
    Frames(16);
    EXPECT_EQ(acts, 3);
}

}  // namespace

namespace {

TEST_F(PointerTest, ToggleChangesBecomeSelectAndUnselect) {
    host::GameObject& tab = host::GameObject::Create("Tab");
    host::Toggle& toggle = tab.AddComponent<host::Toggle>();
    auto& listener = tab.AddComponent<ExToggleSelectListener>();
    std::vector<std::string> got;
    listener.OnSelect.AddListener([&](bool on) { got.push_back(on ? "select true" : "select false"); });
    listener.OnUnSelect.AddListener([&](bool on) { got.push_back(on ? "unselect true" : "unselect false"); });
    Frames(1);  // subscribes when it starts
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    // Each change raises just one of the two events and hands it the new state: true for select,
    // false for unselect.
    EXPECT_EQ(got, (std::vector<std::string>{"select true", "unselect false"}));
}

TEST_F(PointerTest, ScaleButtonTweensWhilePressed) {
    std::vector<std::string> logged;
    // The lambda refers to the local vector, so the subscription has to end before this test
    // returns.
    const int subscription = host::Log::Subscribe(
        [&](const std::string& message, const std::string&, host::LogType) { logged.push_back(message); });
    host::GameObject& button = host::GameObject::Create("Big");
    auto& scaleButton = button.AddComponent<ScaleButton>();
    scaleButton.scale = 1.2f;
    scaleButton.time = 0.2f;
    scaleButton.OnPointerDown(event);
    // Nine frames are 0.3 s, longer than the 0.2 s tween, so the scale has settled at its target.
    Frames(9);
    EXPECT_NEAR(button.GetTransform().LocalScale().y, 1.2f, 1e-4);
    scaleButton.OnPointerUp(event);
    Frames(9);
    EXPECT_NEAR(button.GetTransform().LocalScale().y, 1.0f, 1e-4);
    // Pump comes before Unsubscribe, so that waiting messages still reach the vector.
    host::Log::Pump();
    host::Log::Unsubscribe(subscription);
    // The whole list is compared, so one extra log message from the button would fail the test.
    EXPECT_EQ(logged, (std::vector<std::string>{"OnPointer Down", "OnPointer Up"}));
}

}  // namespace

namespace {

TEST_F(PointerTest, EventListenerUtilHandsOnTheEventRecord) {
    host::GameObject& area = host::GameObject::Create("TouchArea");
    UIEventListenerUtil& listener = UIEventListenerUtil::Get(area);
    EXPECT_EQ(&UIEventListenerUtil::Get(area), &listener);
    std::vector<float> got;
    // This listener hands its callback the event record instead of the object, so the drag
    // distance can be read from it.
    listener.onDrag = [&](host::PointerEventData& data) { got.push_back(data.delta.x); };
    event.delta = {3, 0};
    listener.OnDrag(event);
    listener.OnPointerClick(event);  // no onClick: skipped
    EXPECT_EQ(got, (std::vector<float>{3}));
}

}  // namespace

namespace {

// Buttons pressed through the toolkit, as a finger does it: a held stepper and a held long-press
// button stop when the finger slides off them, and only the lift runs the long press's release.
// The forwarding listeners hear the pointer come and go, the wheel and the drop.
class PointerByToolkitTest : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        host::Screen::ResetForTests();
        // Presses are kept outside the fixture, and one left by an earlier test would mix with the
        // fingers here.
        host::EventSystem::ForgetPresses();
        canvas = &host::GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
        // The raycaster lets a press at a screen position find the buttons under this canvas.
        canvas->AddComponent<host::GraphicRaycaster>();
    }
    void TearDown() override {
        host::EventSystem::ForgetPresses();
        PointerTest::TearDown();
    }
    // Makes a 120 by 80 target under the canvas. The image gives the raycast something to hit. The
    // tests place two of them 400 apart, so they never overlap.
    host::GameObject& Button(const std::string& name, glm::vec2 at) {
        host::GameObject& object = host::GameObject::Create(name, canvas);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({120, 80});
        rect.SetAnchoredPosition(at);
        object.AddComponent<host::Image>();
        return object;
    }
    host::GameObject* canvas = nullptr;
};

TEST_F(PointerByToolkitTest, HeldButtonsStopWhenTheFingerSlidesOff) {
    auto& stepper = Button("Plus", {-200, 0}).AddComponent<RepeatPressEventTrigger>();
    int steps = 0;
    stepper.m_OnLongpress = [&] { ++steps; };
    auto& hold = Button("Speak", {200, 0}).AddComponent<LongPressEventTrigger>();
    int longPress = 0, leave = 0;
    hold.onLongPress.AddListener([&] { ++longPress; });
    hold.onLeave.AddListener([&] { ++leave; });
    Frames(1);

    // The last argument tells the fingers apart: 0 holds the stepper and 1 the long-press button.
    // reached confirms that the press hit the named object and nothing in front of it.
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Plus", {0, 0}, 0).reached);
    ASSERT_TRUE(host::UiDriver::Press("Canvas/Speak", {0, 0}, 1).reached);
    // 20 frames are about 0.67 s: past the stepper's first interval of 0.5 s but short of a second
    // one.
    Frames(20);
    EXPECT_EQ(steps, 2) << "at once, then after 0.5 s";
    // 20 frames less the first 3 would give 17, and the check below allows one fewer. The exact
    // count is kept to show later that it stands still.
    const int held = longPress;
    EXPECT_GE(held, 16) << "every frame after the first 0.1 s";
    // Both fingers slide off their buttons a little and stay down.
    host::UiDriver::DragPressed({0, 100}, 2, 0);
    // The buttons are 80 high, so a move of 100 upwards takes the finger off from wherever it
    // pressed.
    host::UiDriver::DragPressed({0, 100}, 2, 1);
    // Over a second more with both fingers still down; a timer left running would raise the
    // counts.
    Frames(40);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(longPress, held);
    EXPECT_EQ(leave, 0) << "leaving is no release";
    host::EventSystem::ReleasePressed(0);
    host::EventSystem::ReleasePressed(1);
    // The lift reaches the button that was pressed, although the finger is no longer over it.
    EXPECT_EQ(leave, 1);
}

TEST_F(PointerByToolkitTest, ForwardingListenersHearThePointerComeAndGoTheWheelAndTheDrop) {
    host::GameObject& cell = Button("Cell", {-200, 0});
    host::GameObject& slot = Button("Slot", {200, 0});
    std::vector<std::string> got;
    EventTriggerListener& trigger = EventTriggerListener::Get(cell);
    trigger.onEnter = [&](host::GameObject* o) { got.push_back("enter " + o->Name()); };
    trigger.onExit = [&](host::GameObject* o) { got.push_back("exit " + o->Name()); };
    trigger.onScroll = [&](host::GameObject* o) { got.push_back("scroll " + o->Name()); };
    trigger.onInitializePotentialDrag = [&](host::GameObject* o) { got.push_back("may drag " + o->Name()); };
    UIEventListenerUtil& util = UIEventListenerUtil::Get(slot);
    util.onEnter = [&](host::PointerEventData&) { got.push_back("enter Slot"); };
    util.onExit = [&](host::PointerEventData&) { got.push_back("exit Slot"); };
    util.onDrop = [&](host::PointerEventData& data) {
        // pointerDrag is the object being dragged and can be null, so it is checked before its
        // name is read.
        got.push_back("drop on Slot from " + (data.pointerDrag ? data.pointerDrag->Name() : "none"));
    };
    util.onScroll = [&](host::PointerEventData& data) {
        got.push_back("scroll Slot " + std::to_string(static_cast<int>(data.scrollDelta.y)));
    };

    // Cell lies at x -200, so a drag of 400 ends on Slot at x 200.
    ASSERT_TRUE(host::UiDriver::Drag("Canvas/Cell", {400, 0}, 2).reached);
    // The order matters: Slot gets the drop while the pointer is still over it, and its exit comes
    // last.
    EXPECT_EQ(got, (std::vector<std::string>{"enter Cell", "may drag Cell", "exit Cell", "enter Slot",
                                             "drop on Slot from Cell", "exit Slot"}));
    got.clear();
    EXPECT_TRUE(host::UiDriver::Scroll("Canvas/Cell", {0, 2}).reached);
    EXPECT_TRUE(host::UiDriver::Scroll("Canvas/Slot", {0, -2}).reached);
    // Cell's callback gets only the object, so no amount appears; Slot's gets the record and shows
    // that the wheel's sign is kept.
    EXPECT_EQ(got, (std::vector<std::string>{"scroll Cell", "scroll Slot -2"}));
}

}  // namespace
