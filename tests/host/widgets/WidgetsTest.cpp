/*
 * Exercises the canvas widgets from hit testing and clicks through toggles and text fields to
 * templates built from JSON. The fixture owns a manual clock and an engine; its helpers build
 * canvases and buttons whose listeners count clicks in the test's own variables. Clicks, taps and
 * text changes take effect within the call, whereas deferred destruction and the mouse state seen
 * by the world need a step of the engine. Screen, Input and Resources keep state outside the
 * fixture, so the tests that depend on it reset it first.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "host/input/Input.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CodePoints.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "host/widgets/TextMetrics.h"
#include "host/widgets/UiDriver.h"
#include "host/widgets/WidgetDump.h"

namespace {

using host::GameObject;

class WidgetsTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};

    // The object carries the canvas and is returned in place of it, so that children can be
    // parented to it; the canvas itself is fetched with GetComponent where needed.
    GameObject& MakeCanvas(const std::string& name, int order) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<host::RectTransform>();
        object.AddComponent<host::Canvas>().sortingOrder = order;
        return object;
    }
    // A button of the given size at a position (canvas units, from the parent's centre).
    host::Button& MakeButton(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                             int& clicks) {
        GameObject& object = GameObject::Create(name, &parent);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        object.AddComponent<host::Image>();
        auto& button = object.AddComponent<host::Button>();
        // The listener keeps a reference to the caller's counter, which must therefore outlive any
        // click on this button.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(WidgetsTest, HigherSortingOrderAndLaterSiblingsAreHitFirst) {
    GameObject& low = MakeCanvas("Low", 0);
    GameObject& high = MakeCanvas("High", 5);
    int lowClicks = 0, highClicks = 0, laterClicks = 0;
    // Around the shared centre Under reaches 100 units each way, Over 50 and Later 25. Each click
    // point below is picked to fall inside one more of them than the next.
    MakeButton(low, "Under", {0, 0}, {200, 200}, lowClicks);
    MakeButton(high, "Over", {0, 0}, {100, 100}, highClicks);
    MakeButton(high, "Later", {0, 0}, {50, 50}, laterClicks);

    // This lists what lies under the point on both canvases, not just the topmost hit.
    EXPECT_EQ(host::EventSystem::RaycastAll({0, 0}).size(), 3u);
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(laterClicks, 1);
    host::EventSystem::Click({40, 40});  // outside "Later", inside "Over"
    EXPECT_EQ(highClicks, 1);
    host::EventSystem::Click({90, -90});  // only "Under" there
    EXPECT_EQ(lowClicks, 1);
    host::EventSystem::Click({500, 300});
    // The last point is outside all three buttons, so the sum stays at one click each.
    EXPECT_EQ(lowClicks + highClicks + laterClicks, 3);
}

// A second click handler beside a button, the way listeners are attached to buttons.
class ClickCounter : public host::Component, public host::IPointerClickHandler {
public:
    void OnPointerClick(host::PointerEventData&) override {
        ++clicks;
        // Runs after the count, so a handler that silences another has still heard the click
        // itself.
        if (silence) silence->SetEnabled(false);
    }
    int clicks = 0;
    // Optional: while it is null the handler only counts.
    host::Component* silence = nullptr;
};

TEST_F(WidgetsTest, EveryHandlerOfTheReceivingObjectHearsTheClick) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    int buttonClicks = 0;
    host::Button& button = MakeButton(canvas, "Ok", {0, 0}, {100, 100}, buttonClicks);
    auto& first = button.GetGameObject().AddComponent<ClickCounter>();
    auto& second = button.GetGameObject().AddComponent<ClickCounter>();

    const host::EventSystem::Result result = host::EventSystem::Click({0, 0});
    // The result names the object that received the click, not one of the components on it.
    EXPECT_EQ(result.handler, &button.GetGameObject());
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 1);

    first.silence = &second;  // a handler that disables the one after it
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(first.clicks, 2);
    // The first counter disables the second while the click is still being delivered, so whether a
    // handler is enabled has to be looked at just before its turn, not once for the whole list.
    // The second stays at 1 while the first and the button reach 2.
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(buttonClicks, 2);
}

TEST_F(WidgetsTest, BlockingGroupsMasksAndInactiveObjectsLetThePointerThrough) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    int under = 0, over = 0;
    MakeButton(canvas, "Under", {0, 0}, {300, 300}, under);
    host::Button& top = MakeButton(canvas, "Over", {0, 0}, {100, 100}, over);

    auto& group = top.GetGameObject().AddComponent<host::CanvasGroup>();
    // The group sits on Over's own object and takes it out of hit testing, so the click falls to
    // Under.
    group.blocksRaycasts = false;
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(under, 1);
    group.blocksRaycasts = true;
    // Unlike blocksRaycasts, this leaves the button in the way: it still takes the hit, and
    // neither counter moves.
    group.interactable = false;
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(over, 0) << "a non-interactable button swallows the click without acting";
    EXPECT_EQ(under, 1);
    group.interactable = true;

    // An inactive object is no longer hit at all, so Under gets this click and reaches 2.
    top.GetGameObject().SetActive(false);
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(under, 2);
    top.GetGameObject().SetActive(true);

    // A mask smaller than its child clips the child's hits to the mask.
    GameObject& masked = GameObject::Create("Masked", &canvas);
    masked.AddComponent<host::RectTransform>().SetSizeDelta({20, 20});
    // Created last, the masked object lies above both buttons. The mask reaches 10 units from the
    // centre while its child reaches 100.
    masked.AddComponent<host::Mask>();
    int inner = 0;
    MakeButton(masked, "Inner", {0, 0}, {200, 200}, inner);
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(inner, 1);
    // Inside Inner's rectangle but outside the mask, so the hit passes on to Over, which reaches
    // 50 units. That is the single click counted for Over at the end.
    host::EventSystem::Click({40, 0});
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(WidgetsTest, DriverClicksByPathAndReportsWhatCoveredTheTarget) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    int clicks = 0, cover = 0;
    MakeButton(canvas, "Target", {100, 0}, {80, 40}, clicks);
    EXPECT_TRUE(host::UiDriver::Click("Canvas/Target").reached);
    EXPECT_EQ(clicks, 1);

    // Covers 0 to 200 across, and with it all of Target's 60 to 140. As the later sibling it is
    // hit first.
    MakeButton(canvas, "Cover", {100, 0}, {200, 200}, cover);
    host::UiDriver::Outcome blocked = host::UiDriver::Click("Canvas/Target");
    EXPECT_TRUE(blocked.found);
    // The driver clicks at the target's place as a pointer would, so the click goes to whatever is
    // on top there. Found stays true since the path exists; the hit path tells what was in the
    // way.
    EXPECT_FALSE(blocked.reached);
    EXPECT_EQ(blocked.hitPath, "Canvas/Cover");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(host::UiDriver::Click("Canvas/Missing").found);
}

TEST_F(WidgetsTest, ScreenPointsMapOntoTheRootCanvas) {
    // The resolution is shared by all tests in the process, so it is reset before and after.
    host::Screen::ResetForTests();
    host::Screen::SetResolution(800, 400);
    // Without a canvas one pixel is one unit and the origin is the middle: half of 800 by 400 is
    // taken off each point.
    EXPECT_EQ(host::EventSystem::ScreenToCanvas({0, 0}), glm::vec2(-400, -200))
        << "no canvas: the screen's size";
    MakeCanvas("Canvas", 0);
    host::Screen::SetResolution(2560, 1440);
    // The canvas is 1280 by 720 units, half the resolution, so a point is taken from the middle
    // and halved: (1920 - 1280) / 2 is 320 and (360 - 720) / 2 is -180.
    const struct {
        glm::vec2 screen;
        glm::vec2 canvas;
    } cases[] = {{{1280, 720}, {0, 0}},
                 {{0, 0}, {-640, -360}},
                 {{2560, 1440}, {640, 360}},
                 {{1920, 360}, {320, -180}}};
    for (const auto& c : cases) EXPECT_EQ(host::EventSystem::ScreenToCanvas(c.screen), c.canvas);
    host::Screen::ResetForTests();
}

TEST_F(WidgetsTest, ATapOnAWidgetClicksItAndAnywhereElseReachesTheWorld) {
    host::Screen::ResetForTests();  // 1280 x 720, the canvas's own size
    host::Input::ResetForTests();
    GameObject& canvas = MakeCanvas("Canvas", 0);
    int clicks = 0, barClicks = 0;
    MakeButton(canvas, "Btn", {0, 0}, {100, 100}, clicks);
    GameObject& bars = GameObject::Create("HeadBars", &canvas);
    bars.AddComponent<host::RectTransform>();
    MakeButton(bars, "Bar", {300, 0}, {100, 100}, barClicks);

    // Screen points: the middle {640, 360} is Btn's place, and 940 is 300 to the right of it,
    // where Bar is.
    EXPECT_TRUE(host::EventSystem::IsOverWidget({640, 360}));
    EXPECT_TRUE(host::EventSystem::IsOverWidget({940, 360}));
    // The second argument leaves out a whole subtree: Bar is a child of the ignored object, not
    // the object itself.
    EXPECT_FALSE(host::EventSystem::IsOverWidget({940, 360}, &bars)) << "the ignored layer lets it through";
    EXPECT_TRUE(host::EventSystem::IsOverWidget({640, 360}, &bars));
    EXPECT_FALSE(host::EventSystem::IsOverWidget({100, 100}));

    // Steps two frames and gives back the button state the world saw in each, with the pointer's
    // position at the press. A position still at {-1, -1} means that no press was seen.
    const auto seenNextFrames = [&] {
        std::vector<std::pair<bool, bool>> seen;  // down, up
        glm::vec2 at{-1, -1};
        const int id = engine.AddFrameCallback([&] {
            seen.emplace_back(host::Input::GetMouseButtonDown(0), host::Input::GetMouseButtonUp(0));
            if (host::Input::GetMouseButtonDown(0)) at = host::Input::mousePosition();
        });
        for (int i = 0; i < 2; ++i) {
            clock.Advance(0.1);
            engine.Step();
        }
        // The callback refers to locals of this lambda, so it has to be removed before they go out
        // of scope.
        engine.RemoveCallback(id);
        return std::make_pair(seen, at);
    };

    const host::UiDriver::TapOutcome onButton = host::UiDriver::Tap({640, 360});
    EXPECT_FALSE(onButton.toWorld);
    EXPECT_TRUE(onButton.handled);
    EXPECT_EQ(onButton.hitPath, "Canvas/Btn");
    // The click is counted before any frame has run: a tap on a widget acts within the call.
    EXPECT_EQ(clicks, 1);
    const auto none = std::vector<std::pair<bool, bool>>{{false, false}, {false, false}};
    EXPECT_EQ(seenNextFrames().first, none) << "the world sees nothing of a widget's tap";

    const host::UiDriver::TapOutcome onGround = host::UiDriver::Tap({100, 100});
    EXPECT_TRUE(onGround.toWorld);
    EXPECT_TRUE(onGround.hitPath.empty());
    const auto [seen, at] = seenNextFrames();
    // A tap that reaches the world is spread over two frames, the press in the first and the
    // release in the second, so that code polling once a frame sees both.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
    EXPECT_EQ(at, glm::vec2(100, 100));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(barClicks, 0);
    host::Input::ResetForTests();
}

TEST_F(WidgetsTest, TogglesOfAGroupSwitchEachOtherOff) {
    GameObject& canvas = MakeCanvas("Canvas", 0);
    auto& group = canvas.AddComponent<host::ToggleGroup>();
    std::vector<host::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        GameObject& object = GameObject::Create("T" + std::to_string(i), &canvas);
        auto& toggle = object.AddComponent<host::Toggle>();
        // Being a child of the group's object is not relied on; each toggle is registered by hand.
        group.Register(toggle);
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    toggles[2]->SetIsOn(false);
    // The call to switch it off is made and refused, so the toggle's state must be read back and
    // not assumed from the call.
    EXPECT_TRUE(toggles[2]->IsOn()) << "a group that needs one toggle on keeps the last one on";
    std::vector<bool> heard;
    // Attached after the refused switch-off, so the list holds only what SetAllTogglesOff causes.
    toggles[2]->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // Turns off even the last toggle, which SetIsOn(false) just declined to do.
    group.SetAllTogglesOff();
    for (host::Toggle* toggle : toggles) EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(heard, std::vector<bool>{false}) << "only the toggle that was on is told";
    toggles[1]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->IsOn()) << "any toggle switches on again after all went off";
}

TEST_F(WidgetsTest, InputFieldKeepsTheLimitInCodePointsAndFiltersNumbers) {
    GameObject& object = GameObject::Create("Field");
    auto& field = object.AddComponent<host::InputField>();
    field.characterLimit = 3;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& text) { ended = text; });
    field.Type("侠客行天下");
    // Three characters are nine bytes in UTF-8, so a limit counted in bytes would have left just
    // the first.
    EXPECT_EQ(field.GetText(), "侠客行");
    // Type counts as a whole edit: it reports the end as well, with the text after the cut.
    EXPECT_EQ(ended, "侠客行");
    // Zero means no limit. Under the old limit of 3 the four characters of "-123" below would not
    // fit.
    field.characterLimit = 0;
    field.contentType = host::InputField::ContentType::IntegerNumber;
    field.SetText("-12a3");
    // The filter works on SetText as well as on Type, dropping the letter and keeping the leading
    // minus.
    EXPECT_EQ(field.GetText(), "-123");
}

TEST_F(WidgetsTest, ReadOnlyFieldRefusesTypingButTakesTheGamesText) {
    GameObject& object = GameObject::Create("Field");
    auto& field = object.AddComponent<host::InputField>();
    field.SetText("桃园");
    // Set after the first text and before the listeners, so the counters see only what happens
    // while the field is read-only.
    field.readOnly = true;
    int changes = 0;
    int ends = 0;
    field.onValueChanged.AddListener([&](const std::string&) { ++changes; });
    field.onEndEdit.AddListener([&](const std::string&) { ++ends; });
    field.Type("结义");
    EXPECT_EQ(field.GetText(), "桃园");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ends, 0) << "no edit ended: none began";
    field.Select();
    EXPECT_TRUE(field.IsFocused()) << "a read-only field may still be selected";
    field.SetText("义");
    EXPECT_EQ(field.GetText(), "义");
    // The single change is the SetText call; the refused typing reported none.
    EXPECT_EQ(changes, 1);
    field.readOnly = false;
    field.Type("结义");
    // Type replaces the content rather than adding to it: the field held one character before, and
    // that character does not appear twice.
    EXPECT_EQ(field.GetText(), "结义");
}

// A field holds only what a keyboard gives: stray bytes (a lone FF FE, a cut or overlong sequence, a
// UTF-8 surrogate) and control characters (NUL, ESC, DEL, a line break, C1 controls) are left out,
// whether typed or set; well-formed characters of any plane stay, and the limit counts what stays.
TEST_F(WidgetsTest, InputFieldKeepsWellFormedCharactersWithoutControls) {
    GameObject& object = GameObject::Create("Field");
    auto& field = object.AddComponent<host::InputField>();
    // The entry with a NUL is built with an explicit length of 3, because a string made from the
    // bare literal would end at the NUL. U+0085 is a control and goes, whereas the no-break space
    // U+00A0, also led by byte C2, stays.
    struct Case {
        std::string typed;
        std::string kept;
    } cases[] = {
        {"侠\xFF\xFE帮", "侠帮"},
        {std::string("a\0b", 3), "ab"},
        {"\x1B[31mred\x7F", "[31mred"},
        {"line\nbreak\ttab\r", "linebreaktab"},
        {"\xC2\x85next\xC2\xA0no-break", "next\xC2\xA0no-break"},
        {"\xE4\xBE", ""},                // a three-byte character cut after two
        {"\xC0\xAF/\xE0\x80\xAF", "/"},  // overlong forms of '/'
        {"\xED\xA0\x80x", "x"},          // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80y", "y"},      // above U+10FFFF
        {"\xF0\x9F\x98\x80\xE3\x80\x80", "\xF0\x9F\x98\x80\xE3\x80\x80"},  // emoji, ideographic space
    };
    for (const Case& c : cases) {
        // Cleared so that a case expected to leave nothing cannot pass or fail on the text of the
        // one before.
        field.SetText("");
        field.Type(c.typed);
        EXPECT_EQ(field.GetText(), c.kept) << c.typed;
    }
    field.SetText("");
    field.characterLimit = 3;
    // Four characters are well formed and the limit keeps three. If the control and the stray byte
    // were counted, only the first character would survive.
    field.SetText("\x01侠\xFF客\x1B行天");
    EXPECT_EQ(field.GetText(), "侠客行") << "what is left out does not count against the limit";
}

TEST(TypedText, WhiteSpaceIsUnicodeWhiteSpace) {
    // Empty text counts as blank. The others include the ideographic space U+3000, the no-break
    // space, the em space and the line separator.
    for (const std::string blank : {"", " ", "\t\n", "\xE3\x80\x80", "\xC2\xA0 \xE2\x80\x83", "\xE2\x80\xA8"})
        EXPECT_TRUE(host::CodePoints::OnlyWhiteSpace(blank)) << blank;
    // The last entry is U+200B, the zero width space, which Unicode does not class as white space
    // despite its name. A stray byte counts as text too.
    for (const std::string text : {"a", " x ", "\xE3\x80\x80码", "\xFF", "\xE2\x80\x8B"})
        EXPECT_FALSE(host::CodePoints::OnlyWhiteSpace(text)) << text;
    EXPECT_TRUE(host::CodePoints::Valid("侠客 ok"));
    EXPECT_FALSE(host::CodePoints::Valid("侠\xFF\xFE帮"));
}

// A canvas is a root while no ancestor holds a canvas; the answer follows each move of the tree:
// a new parent, a canvas added above and one destroyed.
TEST_F(WidgetsTest, ACanvasIsARootUntilACanvasIsAboveIt) {
    GameObject& outer = MakeCanvas("Outer", 0);
    GameObject& inner = MakeCanvas("Inner", 1);
    GameObject& holder = GameObject::Create("Holder");
    auto& canvas = *inner.GetComponent<host::Canvas>();
    EXPECT_TRUE(canvas.IsRootCanvas());
    inner.SetParent(&outer, false);
    EXPECT_FALSE(canvas.IsRootCanvas());
    // Inner was made with order 1, but a nested canvas sorts by the order of its root, which is 0
    // here.
    EXPECT_EQ(canvas.EffectiveSortingOrder(), 0);
    inner.SetParent(&holder, false);
    EXPECT_TRUE(canvas.IsRootCanvas());
    // Inner itself is not touched here: a canvas added to its parent is enough to change the
    // answer.
    auto& above = holder.AddComponent<host::Canvas>();
    EXPECT_FALSE(canvas.IsRootCanvas());
    host::Engine::Destroy(above);
    // Destroy is carried out by the engine's step, so the answer is checked only after it.
    engine.Step();
    EXPECT_TRUE(canvas.IsRootCanvas());
    // A canvas made where a destroyed one lived asks afresh.
    host::Engine::Destroy(inner);
    // From here on the reference called canvas points at a destroyed component and must not be
    // read.
    engine.Step();
    GameObject& later = MakeCanvas("Later", 2);
    later.SetParent(&outer, false);
    EXPECT_FALSE(later.GetComponent<host::Canvas>()->IsRootCanvas());
}

TEST(TextMetricsTest, FixedAdvancesNarrowForLatinWideForChinese) {
    // At size 20 a narrow glyph takes half the size, 10, and a wide one the full 20. A known tag
    // takes no room, an unknown one such as <x> is measured as three narrow glyphs, each stray
    // byte counts as a wide glyph, and text of several lines is as wide as its widest line.
    struct Case {
        const char* text;
        float width;
    };
    for (const Case& c : {Case{"", 0}, Case{"ab", 20}, Case{"侠客", 40}, Case{"a侠", 30},
                          Case{"<color=#ff0000>ab</color>", 20}, Case{"ab\n侠客行", 60}, Case{"<x>", 30},
                          Case{"\xff\xfe", 40}}) {
        EXPECT_FLOAT_EQ(host::TextMetrics::PreferredWidth(c.text, 20), c.width) << c.text;
    }
    EXPECT_FLOAT_EQ(host::TextMetrics::GlyphAdvance(U'W', 30), 15);
    EXPECT_FLOAT_EQ(host::TextMetrics::GlyphAdvance(U'\u4fa0', 30), 30);
    // With the last argument false the tags are measured as plain text: nine narrow glyphs of 10
    // each.
    EXPECT_FLOAT_EQ(host::TextMetrics::PreferredWidth("<b>ab</b>", 20, false), 90);
}

TEST_F(WidgetsTest, TemplateBuildsTheTreeAndMissingOrBadFilesReadAsAbsent) {
    // The loaded templates are kept in one shared instance, so leftovers of another test are
    // cleared first.
    host::Resources::ResetForTests();
    host::Resources& resources = host::Resources::Instance();
    resources.Add("UI/Test/Panel", R"({"name": "Panel", "widgets": ["Image", "CanvasGroup"], "alpha": 0.5,
        "rect": {"size": [400, 300]},
        "children": [{"name": "Title", "widgets": ["Text"], "text": "登录"},
                     {"name": "BtnOk", "widgets": ["Button"], "text": "OK", "rect": {"size": [80, 30], "position": [0, -100]}},
                     {"name": "Hidden", "active": false, "widgets": ["Nope"]}]})");
    // JSON cut off in the middle; loading it must give an empty result and not let the parse error
    // out.
    resources.Add("UI/Test/Broken", "{\"name\": ");
    auto panel = resources.LoadTemplate("UI/Test/Panel");
    ASSERT_TRUE(panel);
    // Both calls hand out the same object, so a loaded template is shared between its users.
    EXPECT_EQ(resources.LoadTemplate("UI/Test/Panel"), panel) << "parsed once";
    EXPECT_FALSE(resources.LoadTemplate("UI/Test/Broken"));
    EXPECT_FALSE(resources.LoadTemplate("UI/Test/Missing"));
    EXPECT_FALSE(resources.LoadTemplate("../secret"));
    EXPECT_FALSE(host::Resources::IsSafePath("UI\\x"));
    EXPECT_TRUE(host::Resources::IsSafePath("UI/Login/LoginPanel"));

    GameObject& canvas = MakeCanvas("Canvas", 0);
    // The Hidden child asks for a widget kind called Nope, and the tree is still built with that
    // child in it.
    GameObject& made = panel->Instantiate(&canvas);
    EXPECT_EQ(made.Name(), "Panel(Clone)");
    ASSERT_TRUE(made.FindChild("Title"));
    EXPECT_EQ(made.FindChild("Title")->GetComponent<host::Text>()->text, "登录");
    EXPECT_FALSE(made.FindChild("Hidden")->ActiveSelf());
    int clicks = 0;
    made.FindChild("BtnOk")->GetComponent<host::Button>()->onClick.AddListener([&] { ++clicks; });
    // The copy is named with a "(Clone)" suffix, so it is renamed for the path used by the driver
    // below to match.
    made.SetName("Panel");
    EXPECT_TRUE(host::UiDriver::Click("Canvas/Panel/BtnOk").reached);
    EXPECT_EQ(clicks, 1);

    std::ostringstream dump;
    host::DumpWidgetTree(made, dump);
    EXPECT_NE(dump.str().find("Panel Image alpha=0.5"), std::string::npos) << dump.str();
    // Children are indented by two spaces below the dumped object, which itself starts at the
    // margin.
    EXPECT_NE(dump.str().find("  Title Text[\"登录\"]"), std::string::npos) << dump.str();
    EXPECT_NE(dump.str().find("  Hidden (inactive)"), std::string::npos) << dump.str();
}

TEST(TemplateTest, RejectsTextThatIsNoTemplate) {
    // Covers empty text, an array, an object without a name, a name that is a number, children
    // that are no array, and a broken literal.
    for (const char* text : {"", "[]", "{}", R"({"name": 3})", R"({"name": "a", "children": {}})", "nul"}) {
        EXPECT_THROW(host::Template::Parse(text), host::TemplateError) << text;
    }
    // Builds well-formed JSON with 100 levels of children below the root, closing each one it
    // opens, so the nesting itself is what gets it refused.
    std::string deep = R"({"name": "a")";
    for (int i = 0; i < 100; ++i) deep += R"(, "children": [{"name": "b")";
    for (int i = 0; i < 100; ++i) deep += "}]";
    deep += "}";
    EXPECT_THROW(host::Template::Parse(deep), host::TemplateError);
}

TEST_F(WidgetsTest, ATemplatesWholeNumberThatItsFieldCannotHoldReadsAsAbsent) {
    struct Case {
        const char* order;
        int expected;
    };
    // Both ends of the int range are kept and one step beyond either reads as 0, the value without
    // an order. Fractions are cut, so 7.9 gives 7. The 64-bit maximum must not wrap round to -1,
    // and a quoted number is not taken as a number.
    for (const Case& c : {Case{"7", 7}, Case{"-3", -3}, Case{"7.9", 7}, Case{"2147483647", 2147483647},
                          Case{"-2147483648", -2147483648}, Case{"2147483648", 0}, Case{"-2147483649", 0},
                          Case{"7777777777777777777777777777777777777777777773", 0}, Case{"-1e300", 0},
                          Case{"18446744073709551615", 0}, Case{"\"7\"", 0}}) {
        const auto made = host::Template::Parse(
            std::string(R"({"name": "Hidden", "widgets": ["Canvas"], "sortingOrder": )") + c.order + "}");
        GameObject& object = made->Instantiate(nullptr);
        EXPECT_EQ(object.GetComponent<host::Canvas>()->sortingOrder, c.expected) << c.order;
        host::Engine::Destroy(object);
    }
}

}  // namespace
