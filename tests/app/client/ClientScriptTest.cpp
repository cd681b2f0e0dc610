// The input script: every step's form, the line a bad one is named by, and the notify step run.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientScript.h"
#include "base/singleton/TestReset.h"
#include "core/records/DungeonInfoVO.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/ActivityIndicator.h"

namespace {

// A canvas whose raycaster lets the script's presses reach the widgets under it.
host::GameObject& PointerCanvas() {
    // The widgets of the pointer tests are made under this object, which is why their script paths
    // begin with "Canvas/". Those tests make it after their engine.
    host::GameObject& canvas = host::GameObject::Create("Canvas");
    canvas.AddComponent<host::RectTransform>();
    canvas.AddComponent<host::Canvas>();
    canvas.AddComponent<host::GraphicRaycaster>();
    return canvas;
}

// A facade whose one mediator hears the notifications a script raises.
class EarFacade : public host::Facade {
public:
    // One notification as it arrived. At most one of the optionals is set, by the type of the
    // body; all stay empty when the body is missing or of another type.
    struct Heard {
        std::string name;
        std::optional<int> value;
        std::optional<DungeonInfoVO> dungeon;
        std::optional<bool> flag = std::nullopt;
        std::optional<std::int64_t> value64 = std::nullopt;
    };
    std::vector<Heard> heard;
    // Called from this constructor because a virtual call made while the base is being built would
    // not reach the override below. By now heard is built too, ready for the mediator.
    EarFacade() { InitializeFacade(); }

protected:
    void InitializeView() override { RegisterMediator(std::make_unique<Ear>(*this)); }

private:
    class Ear : public host::Mediator {
    public:
        // Keeps a reference to the facade and writes into its list, so the mediator must not be
        // used after the facade is gone.
        explicit Ear(EarFacade& owner) : host::Mediator("Ear"), owner_(owner) {}
        // The mediator hears the names listed here. A test that expects another notification in
        // heard has to add its name.
        std::vector<std::string> ListNotificationInterests() const override {
            return {"ROLE_ATTRIBUTE_TAB_SHOW", "ROLE_TITLE_OPEN", "UI_MAIN_DUNGEON_PANEL_ENTER_CREATE",
                    "GANG_VIEW_OPEN_GANG_LIST_UI"};
        }
        void HandleNotification(const host::Notification& n) override {
            // any_cast on a pointer gives null unless the stored type is exactly the one asked
            // for. An int body therefore leaves value64 empty, and an int64 body leaves value
            // empty, which lets the tests tell the two apart.
            const int* value = std::any_cast<int>(&n.Body());
            const DungeonInfoVO* dungeon = std::any_cast<DungeonInfoVO>(&n.Body());
            const bool* flag = std::any_cast<bool>(&n.Body());
            const std::int64_t* value64 = std::any_cast<std::int64_t>(&n.Body());
            // The values are copied out, so they can be checked after the notification itself is
            // gone.
            owner_.heard.push_back({n.Name(), value ? std::optional<int>(*value) : std::nullopt,
                                    dungeon ? std::optional<DungeonInfoVO>(*dungeon) : std::nullopt,
                                    flag ? std::optional<bool>(*flag) : std::nullopt,
                                    value64 ? std::optional<std::int64_t>(*value64) : std::nullopt});
        }

    private:
        EarFacade& owner_;
    };
};

// Covers the forms of the notify line. One integer goes to value, several to values, an L suffix
// or notify64 to value64, and true or false to flag; mixed forms are refused.
TEST(ClientScriptTest, NotifyStepsTakeANameAndAnOptionalIntegerOrAnArrayOrAnInt64OrABool) {
    struct Case {
        const char* line;
        // When false, the fields after it are not looked at; the test checks the line number in
        // the error instead.
        bool parses;
        std::optional<int> value;
        // Filled when a line has two or more integers. A single one goes to value and leaves this
        // empty, as 9001 and 9001 45001 show for the dungeon panel.
        std::vector<std::int32_t> values = {};
        // The case 9007199254740993 is 2^53 + 1, which a double cannot hold: read through one it
        // would come back as 9007199254740992 and the comparison would fail.
        std::optional<std::int64_t> value64 = std::nullopt;
        // The words are case sensitive: "true" sets it and "True" is refused.
        std::optional<bool> flag = std::nullopt;
    };
    // 99999999999 is a well-formed number but lies beyond the 32-bit limit of 2147483647, so a
    // plain notify must refuse it rather than cut it down.
    const Case cases[] = {
        {"notify ROLE_ATTRIBUTE_TAB_SHOW 0", true, 0},
        {"notify ROLE_TITLE_OPEN", true, std::nullopt},
        {"notify ROLE_ATTRIBUTE_TAB_SHOW -3", true, -3},
        {"notify", false, std::nullopt},
        {"notify ROLE_ATTRIBUTE_TAB_SHOW two", false, std::nullopt},
        {"notify SHOW_SKILLS_UI 3 200011", true, std::nullopt, {3, 200011}},
        {"notify SHOW_SKILLS_UI 1 2 x", false, std::nullopt},
        {"notify ROLE_ATTRIBUTE_TAB_SHOW 99999999999", false, std::nullopt},
        {"notify64 SEE_PLAYER_EQUIPMENT_SHOW 9007199254740993", true, std::nullopt, {}, 9007199254740993LL},
        {"notify64 SEE_PLAYER_EQUIPMENT_SHOW", false, std::nullopt},
        {"notify64 SEE_PLAYER_EQUIPMENT_SHOW 1 2", false, std::nullopt},
        {"notify64 SEE_PLAYER_EQUIPMENT_SHOW 1.5", false, std::nullopt},
        // The dungeon enter panel takes its dungeon and, after it, the task that asks for it.
        {"notify UI_MAIN_DUNGEON_PANEL_ENTER_CREATE 9001", true, 9001},
        {"notify UI_MAIN_DUNGEON_PANEL_ENTER_CREATE 9001 45001", true, std::nullopt, {9001, 45001}},
        {"notify UI_MAIN_DUNGEON_PANEL_ENTER_CREATE", false, std::nullopt},
        {"notify UI_MAIN_DUNGEON_PANEL_ENTER_CREATE 9001 45001 3", false, std::nullopt},
        {"notify64 UI_MAIN_DUNGEON_PANEL_ENTER_CREATE 9001", false, std::nullopt},
        // A 64-bit integer marked L and a bool stand alone.
        {"notify GANG_VIEW_OPEN_GANG_UI 7002L", true, std::nullopt, {}, 7002},
        {"notify GANG_VIEW_OPEN_GANG_UI -9007199254740993L", true, std::nullopt, {}, -9007199254740993LL},
        {"notify GANG_VIEW_OPEN_GANG_LIST_UI true", true, std::nullopt, {}, std::nullopt, true},
        {"notify GANG_VIEW_OPEN_GANG_LIST_UI false", true, std::nullopt, {}, std::nullopt, false},
        {"notify GANG_VIEW_OPEN_GANG_LIST_UI True", false, std::nullopt},
        {"notify GANG_VIEW_OPEN_GANG_UI 7002L 3", false, std::nullopt},
        {"notify GANG_VIEW_OPEN_GANG_UI true 3", false, std::nullopt},
        {"notify GANG_VIEW_OPEN_GANG_UI 1.5L", false, std::nullopt},
        {"notify UI_MAIN_DUNGEON_PANEL_ENTER_CREATE true", false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto script = ClientScript::Parse(std::string("sleep 0\n") + c.line + "\n", error);
        ASSERT_EQ(script.has_value(), c.parses) << c.line << ": " << error;
        if (!script) {
            EXPECT_EQ(error.rfind("script line 2: ", 0), 0u) << error;
            continue;
        }
        ASSERT_EQ(script->steps.size(), 2u);
        EXPECT_EQ(script->steps[1].kind, ScriptStep::Kind::Notify);
        // These four checks go together: besides the field that should be set, they show that the
        // other three stayed empty.
        EXPECT_EQ(script->steps[1].value, c.value) << c.line;
        EXPECT_EQ(script->steps[1].values, c.values) << c.line;
        EXPECT_EQ(script->steps[1].value64, c.value64) << c.line;
        EXPECT_EQ(script->steps[1].flag, c.flag) << c.line;
    }
}

// An unknown name is no parse error: the script is accepted, and the step fails when it is run.
TEST(ClientScriptTest, ANotifyStepRaisesTheNotificationAndAnUnknownNameFails) {
    TestReset::All();
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        EarFacade facade;
        std::string error;
        auto script = ClientScript::Parse(
            "notify ROLE_ATTRIBUTE_TAB_SHOW 0\nnotify ROLE_TITLE_OPEN\nnotify NO_SUCH_NOTE 1\nnotify "
            "ROLE_TITLE_OPEN\n",
            error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script));
        runner.Start();
        // Bounded to 20 frames, about 0.67 s of game time, so a runner that neither ends nor fails
        // cannot hang the test.
        for (int i = 0; i < 20 && !runner.Failed() && !runner.Finished(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        EXPECT_TRUE(runner.Failed());
        // Two notes come before the bad one, and the ROLE_TITLE_OPEN after it would make three if
        // the runner went on.
        ASSERT_EQ(facade.heard.size(), 2u) << "the steps after the failing one do not run";
        EXPECT_EQ(facade.heard[0].name, "ROLE_ATTRIBUTE_TAB_SHOW");
        // An optional compared with 0 is equal only if it holds 0, so a note without a body fails
        // here.
        EXPECT_EQ(facade.heard[0].value, 0);
        EXPECT_EQ(facade.heard[1].name, "ROLE_TITLE_OPEN");
        // A notify without an integer must not arrive with an int body such as 0.
        EXPECT_FALSE(facade.heard[1].value);
    }
    TestReset::All();
}

// Goes a step further than the parse test: here the body's type is checked where a mediator
// receives it.
TEST(ClientScriptTest, ABoolAndAnLIntegerReachTheNotificationAsTheirTypes) {
    TestReset::All();
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        EarFacade facade;
        std::string error;
        // The same name is raised twice with different bodies, so the difference seen below can
        // come from the written value alone.
        auto script = ClientScript::Parse(
            "notify GANG_VIEW_OPEN_GANG_LIST_UI true\nnotify GANG_VIEW_OPEN_GANG_LIST_UI 7002L\n", error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script));
        runner.Start();
        for (int i = 0; i < 20 && !runner.Failed() && !runner.Finished(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        ASSERT_TRUE(runner.Finished());
        ASSERT_EQ(facade.heard.size(), 2u);
        EXPECT_EQ(facade.heard[0].flag, true);
        EXPECT_FALSE(facade.heard[0].value);
        // 7002 would fit an int; the L is what makes it travel as a 64-bit integer. The empty
        // value on the next line shows that it was not also readable as an int.
        EXPECT_EQ(facade.heard[1].value64, 7002);
        EXPECT_FALSE(facade.heard[1].value);
    }
    TestReset::All();
}

// For this one notification the integers are not passed on as they are: the runner packs them into
// a DungeonInfoVO, the dungeon first and the task second.
TEST(ClientScriptTest, TheDungeonEnterPanelsNotifyStepHandsItsDungeonAndTaskAsAQuestStepDoes) {
    TestReset::All();
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        EarFacade facade;
        std::string error;
        auto script = ClientScript::Parse(
            "notify UI_MAIN_DUNGEON_PANEL_ENTER_CREATE 9001\nnotify UI_MAIN_DUNGEON_PANEL_ENTER_CREATE 9003 "
            "45001\n",
            error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script));
        runner.Start();
        for (int i = 0; i < 20 && !runner.Failed() && !runner.Finished(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        ASSERT_TRUE(runner.Finished());
        ASSERT_EQ(facade.heard.size(), 2u);
        for (const auto& heard : facade.heard) {
            EXPECT_EQ(heard.name, "UI_MAIN_DUNGEON_PANEL_ENTER_CREATE");
            EXPECT_FALSE(heard.value) << "the body is the panel's record, not a boxed int";
            // An assertion, because the lines after the loop read through the optional.
            ASSERT_TRUE(heard.dungeon);
        }
        EXPECT_EQ(facade.heard[0].dungeon->dungeonId, 9001);
        // With the dungeon alone, type and taskId are 0, so a receiver sees a task of 0 when the
        // line gave none.
        EXPECT_EQ(facade.heard[0].dungeon->type, 0);
        EXPECT_EQ(facade.heard[0].dungeon->taskId, 0);
        EXPECT_EQ(facade.heard[1].dungeon->dungeonId, 9003);
        // The second integer of "9003 45001" lands in taskId and leaves the dungeon's id as
        // written.
        EXPECT_EQ(facade.heard[1].dungeon->taskId, 45001);
    }
    TestReset::All();
}

// Comment lines and blank lines make no step but still count as lines: nine lines give seven
// steps.
TEST(ClientScriptTest, StepsReadInOrderWithTheirLines) {
    std::string error;
    const auto script = ClientScript::Parse(
        "# the player\nwait A/B 5\n\nclick A/B\ntype A/In 你好 世界\r\ndrag A/L 0 -120.5\ntap 723 "
        "204.5\nsleep 0.5\n"
        "expect A/T 完成\n",
        error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 7u);
    using Kind = ScriptStep::Kind;
    const std::vector<Kind> kinds{Kind::Wait, Kind::Click, Kind::Type,  Kind::Drag,
                                  Kind::Tap,  Kind::Sleep, Kind::Expect};
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(script->steps[i].kind, kinds[i]) << i;
    EXPECT_EQ(script->steps[0].line, 2);
    EXPECT_EQ(script->steps[0].seconds, 5);
    // The text runs to the end of the line, with its inner space kept and the carriage return of
    // the "\r\n" dropped.
    EXPECT_EQ(script->steps[2].text, "你好 世界");
    // A drag keeps its offset in dx and dy. The fraction .5 is exact in binary, so plain equality
    // is enough here.
    EXPECT_EQ(script->steps[3].dy, -120.5f);
    const ScriptStep& tap = script->steps[4];
    EXPECT_EQ(tap.line, 7);
    // For a tap, dx and dy hold the point itself rather than an offset.
    EXPECT_EQ(tap.dx, 723);
    EXPECT_EQ(tap.dy, 204.5f);
    EXPECT_EQ(script->steps[6].text, "完成");
}

// press and release are separate steps, so other steps can run while the finger is down; hold and
// swipe carry their own time.
TEST(ClientScriptTest, AFingerKeptDownPressesReleasesAndHolds) {
    std::string error;
    const auto script = ClientScript::Parse(
        "press UI/Stick\nrelease UI/Stick\nhold UI/Skill 2.5\nswipe UI/Stick 60 -20.5 1.5\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 4u);
    using Kind = ScriptStep::Kind;
    EXPECT_EQ(script->steps[0].kind, Kind::Press);
    // A release that names a widget is of the kind Release; without the path it would be the
    // joystick's release.
    EXPECT_EQ(script->steps[1].kind, Kind::Release);
    EXPECT_EQ(script->steps[1].path, "UI/Stick");
    EXPECT_EQ(script->steps[2].kind, Kind::Hold);
    EXPECT_EQ(script->steps[2].path, "UI/Skill");
    EXPECT_EQ(script->steps[2].seconds, 2.5);
    EXPECT_EQ(script->steps[3].kind, Kind::Swipe);
    EXPECT_EQ(script->steps[3].path, "UI/Stick");
    // A swipe fills three numbers in the order of its line: the offset in dx and dy, then the
    // seconds.
    EXPECT_EQ(script->steps[3].dx, 60);
    EXPECT_EQ(script->steps[3].dy, -20.5f);
    EXPECT_EQ(script->steps[3].seconds, 1.5);
}

TEST(ClientScriptTest, AClickMayCountItsTaps) {
    std::string error;
    const auto script = ClientScript::Parse("click A/Cell 2\nclick A/Cell\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->steps[0].kind, ScriptStep::Kind::Click);
    EXPECT_EQ(script->steps[0].value, 2);
    // A missing count stays empty instead of becoming 1, so whatever runs the step has to treat
    // empty as a single click.
    EXPECT_FALSE(script->steps[1].value) << "one click";
}

// The HUD's paths hold spaces ("Scroll View"): a path in double quotes is one word.
TEST(ClientScriptTest, APathInQuotesHoldsItsSpaces) {
    // Also holds the limits of quoting: an open quote, an empty pair and a quoted name with a
    // blank are errors, while a quote within a word or a comment is plain text.
    std::string error;
    const auto script = ClientScript::Parse(
        "click \"A/Scroll View/Btn\"\nwait \"A/Scroll View\" 5\ntype \"A/An Input\" 你好 世界\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 3u);
    EXPECT_EQ(script->steps[0].path, "A/Scroll View/Btn");
    EXPECT_EQ(script->steps[1].path, "A/Scroll View");
    // The 5 after the closing quote is still read as the seconds, which shows that the quoted path
    // counts as one word.
    EXPECT_EQ(script->steps[1].seconds, 5);
    EXPECT_EQ(script->steps[2].path, "A/An Input");
    // Quotes around the path do not disturb the rest of the line, which is taken as the text.
    EXPECT_EQ(script->steps[2].text, "你好 世界");
    // An unclosed quote is refused as the script is read, not when its step would run; a quote
    // inside a word or a comment is text.
    EXPECT_FALSE(ClientScript::Parse("type \"A/Scroll View 你好\n", error));
    EXPECT_EQ(error, "script line 1: a quote is not closed");
    EXPECT_FALSE(ClientScript::Parse("sleep 1\nclick \"A/B\n", error));
    // The first line is fine, and still the whole script is refused before its sleep could run.
    EXPECT_EQ(error, "script line 2: a quote is not closed");
    // Both quotes here are unpaired, yet neither is an error: the first is in a comment, the
    // second follows a letter in the text.
    const auto quotedText = ClientScript::Parse("# say \"hi\ntype A 他说\"好\n", error);
    ASSERT_TRUE(quotedText) << error;
    ASSERT_EQ(quotedText->steps.size(), 1u);
    EXPECT_EQ(quotedText->steps[0].text, "他说\"好");
    // Quotes name nothing when empty, and no notification has a blank in its name.
    EXPECT_FALSE(ClientScript::Parse("click \"\"\n", error));
    EXPECT_EQ(error, "script line 1: an empty \"\" names nothing");
    // A word that opens with empty quotes and runs on into a path is refused as well; for this
    // line just the refusal is checked, not the wording.
    EXPECT_FALSE(ClientScript::Parse("type  \"\"\"\"UIRoot/L x\n", error));
    EXPECT_FALSE(ClientScript::Parse("notify \"A B\"\n", error));
    EXPECT_EQ(error, "script line 1: a notification's name holds no blank, not 'A B'");
}

// The activity hall's tabs open under the panel the run makes, so their steps take no integers.
TEST(ClientScriptTest, TheHallsTabsTakeThePanelAndNoIntegers) {
    std::string error;
    const auto script =
        ClientScript::Parse("notify NEW_ACTIVITY_VIEW_OPEN\nnotify ACTIVE_DEGREE_VIEW_OPEN\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 2u);
    // The script holds no trace of the panel: value stays empty, and the name in text is what
    // TakesHallPanel goes by.
    for (const ScriptStep& step : script->steps) {
        EXPECT_TRUE(ClientScript::TakesHallPanel(step.text)) << step.text;
        EXPECT_FALSE(step.value) << step.text;
    }
    // The counterpart: a notification that opens elsewhere must not be given the hall's panel.
    EXPECT_FALSE(ClientScript::TakesHallPanel("BULLET_WORDS_VIEW_SHOW"));
    EXPECT_FALSE(ClientScript::Parse("notify ACTIVE_DEGREE_VIEW_OPEN 3\n", error));
    // The refusal comes at parse time and names the notification, so a stray integer is not
    // silently dropped.
    EXPECT_EQ(error, "script line 1: ACTIVE_DEGREE_VIEW_OPEN takes the hall's panel, no integers");
}

// Beyond wrong counts and unknown words, this covers numbers that common C and C++ parsers accept:
// nan and inf are refused for offsets, points and seconds, and a negative time is refused too.
TEST(ClientScriptTest, ABadStepIsNamedByItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap 1\n", "script line 1: tap X Y"},
        {"tap 1 2 3\n", "script line 1: tap X Y"},
        {"sleep 1\ntap x 2\n", "script line 2: tap needs two numbers, not 'x' '2'"},
        {"tap nan 2\n", "script line 1: tap needs two numbers"},
        {"tap 1 inf\n", "script line 1: tap needs two numbers"},
        {"sleep nan\n", "script line 1: sleep needs a number of seconds, not 'nan'"},
        {"wait A inf\n", "script line 1: wait needs a number of seconds, not 'inf'"},
        {"sleep -1\n", "script line 1: sleep needs a number of seconds"},
        {"drag A nan 1\n", "script line 1: drag needs two numbers"},
        {"click\n", "script line 1: click PATH"},
        {"click A 0\n", "script line 1: click needs a count from 1 to 9, not '0'"},
        {"click A two\n", "script line 1: click needs a count from 1 to 9, not 'two'"},
        {"click A 2 B\n", "script line 1: click PATH [COUNT]"},
        {"press\n", "script line 1: press PATH"},
        {"release A B\n", "script line 1: release PATH"},
        {"hold A\n", "script line 1: hold PATH S"},
        {"hold A -1\n", "script line 1: hold needs a number of seconds, not '-1'"},
        {"swipe A 1 2\n", "script line 1: swipe PATH DX DY S"},
        {"swipe A 1 x 2\n", "script line 1: swipe needs two numbers, not '1' 'x'"},
        {"swipe A 1 2 nan\n", "script line 1: swipe needs a number of seconds, not 'nan'"},
        {"back A\n", "script line 1: back takes nothing more"},
        {"hop B\n", "script line 1: unknown step 'hop'"},
        {"pick A\n", "script line 1: pick PATH TEXT"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ClientScript::Parse(text, error)) << text;
        // Compared by prefix, so an expected text may be shorter than the message: "click PATH" is
        // also met by "click PATH [COUNT]".
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " -> " << error;
    }
}

// Every step that ends says so, the last one too, and a wait that runs out names its time as the
// script wrote it.
TEST(ClientScriptTest, EveryStepThatEndsIsSaidAndAWaitThatRunsOutNamesItsSeconds) {
    struct Case {
        std::string script;
        // The lines expected in the order they are said: a "done" for a step that ended well, or
        // the reason for the one that failed, which is then the last.
        std::vector<std::string> said;
        bool failed;
    };
    const std::vector<Case> cases{
        {"wait Stage 3\nsleep 0.5\n# the window\nexpect Stage 完成\nwait Stage/Window\n",
         {"script line 1: done", "script line 2: done", "script line 4: done", "script line 5: done"},
         false},
        {"sleep 0.2\nwait Stage/Missing 3\nwait Stage\n",
         {"script line 1: done", "script line 2: waited 3 s for Stage/Missing"},
         true},
        {"wait Stage/Missing 0.25\n", {"script line 1: waited 0.25 s for Stage/Missing"}, true},
        {"expect Stage/Window 别的\n", {"script line 1: waited 30 s for Stage/Window to show 别的"}, true},
        {"pick Stage 别的\n",
         {"script line 1: waited 30 s for a child of Stage showing a text ending in 别的"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TestReset::All();
        std::vector<std::string> said;
        // The sink holds a reference to said, a local of this loop, so it has to be taken away
        // before the round ends.
        host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
        {
            host::ManualClock clock;
            host::Engine engine(clock);
            host::GameObject& stage = host::GameObject::Create("Stage");
            host::GameObject& window = host::GameObject::Create("Window", &stage);
            // The text sits on the child, and "expect Stage" is still met by it: the step looks
            // below the object that it names.
            window.AddComponent<host::Text>().text = "完成";
            std::string error;
            auto script = ClientScript::Parse(c.script, error);
            ASSERT_TRUE(script) << error;
            ScriptRunner runner(std::move(*script));
            runner.Start();
            // 40 * 30 frames of 1/30 s make 40 s of game time, enough for the 30 s waits to run
            // out by themselves. The clock is moved by hand, so no real time passes.
            for (int i = 0; i < 40 * 30 && !runner.Failed() && !runner.Finished(); ++i) {
                clock.Advance(1.0 / 30);
                engine.Step();
            }
            EXPECT_EQ(runner.Failed(), c.failed);
            // The runner must end in one of the two states; running out of frames leaves both
            // false and fails one of these checks.
            EXPECT_EQ(runner.Finished(), !c.failed);
        }
        EXPECT_EQ(said, c.said);
        // Drops the sink while said still exists; the next round sets one that points at its own
        // list.
        host::UserLines::ResetForTests();
    }
    TestReset::All();
}

// Writes down the pointer events a pad hears, with the game time and the pointer's position.
class StickLog : public host::Component,
                 public host::IPointerDownHandler,
                 public host::IPointerUpHandler,
                 public host::IDragHandler {
public:
    struct Event {
        std::string what;
        // Game time in seconds, as the engine gives it. Two events with the same time happened in
        // the same frame.
        double time;
        glm::vec2 at;
    };
    std::vector<Event> heard;
    void OnPointerDown(host::PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(host::PointerEventData& data) override { Note("up", data); }
    void OnDrag(host::PointerEventData& data) override { Note("drag", data); }

private:
    void Note(const char* what, const host::PointerEventData& data) {
        // Reads the time from the running engine, so the log can take events only while one
        // exists.
        heard.push_back({what, host::Engine::Require().Time().time, data.position});
    }
};

// A swipe puts the finger down, moves it a share of the offset each frame until its seconds have
// passed, ends exactly at the offset and lifts it there; a widget that takes no drag fails it, but
// not a rub, which moves the finger the same way over a widget that follows it by itself.
TEST(ClientScriptTest, ASwipeDragsOverTheFramesOfItsSecondsAndReleasesAtTheOffset) {
    struct Case {
        std::string script;
        // Whether the pad gets a StickLog, and with it a drag handler. The rub case without one
        // must still end well.
        bool drags;
        // Also tells how the run should end: in these cases two lines mean that both steps
        // finished, one line that the first step failed.
        std::vector<std::string> said;
    };
    const std::vector<Case> cases{
        {"swipe Canvas/Pad 90 -30 1\nsleep 0\n", true, {"script line 1: done", "script line 2: done"}},
        {"swipe Canvas/Pad 90 -30 1\n", false, {"script line 1: Canvas/Pad did not take the drag"}},
        {"rub Canvas/Pad 90 -30 1\nsleep 0\n", true, {"script line 1: done", "script line 2: done"}},
        {"rub Canvas/Pad 90 -30 1\nsleep 0\n", false, {"script line 1: done", "script line 2: done"}},
        {"swipe Canvas/Missing 90 -30 1\n", true, {"script line 1: no active object at Canvas/Missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TestReset::All();
        std::vector<std::string> said;
        host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
        {
            host::ManualClock clock;
            host::Engine engine(clock);
            host::Screen::ResetForTests();
            // A press left over from an earlier test or round would otherwise still count as held
            // when this one starts.
            host::EventSystem::ForgetPresses();
            host::GameObject& canvas = PointerCanvas();
            host::GameObject& pad = host::GameObject::Create("Pad", &canvas);
            pad.AddComponent<host::RectTransform>().SetSizeDelta({200, 200});
            // Gives the pad a graphic, since a graphic raycaster finds widgets by their graphics
            // and not by their rectangles alone.
            pad.AddComponent<host::Image>();
            // Stays null for a pad without handlers, which is why the events are checked only
            // behind a test of log.
            StickLog* log = c.drags ? &pad.AddComponent<StickLog>() : nullptr;
            std::string error;
            auto script = ClientScript::Parse(c.script, error);
            ASSERT_TRUE(script) << error;
            ScriptRunner runner(std::move(*script));
            runner.Start();
            for (int i = 0; i < 10 * 30 && !runner.Failed() && !runner.Finished(); ++i) {
                clock.Advance(1.0 / 30);
                engine.Step();
            }
            // A failed swipe says one line and stops, while the good scripts say two, for the
            // swipe or rub and for the sleep after it.
            EXPECT_EQ(runner.Finished(), c.said.size() == 2);
            // Checked for the failing cases too: a swipe refused by its widget must still lift the
            // finger, or later presses would start from a held one.
            EXPECT_EQ(host::EventSystem::PressedObject(), nullptr) << "the finger stays down";
            if (log && runner.Finished()) {
                const std::vector<StickLog::Event>& heard = log->heard;
                // The least that makes sense is a down, one drag and an up; the subtraction and
                // the indexes below rely on it.
                ASSERT_GE(heard.size(), 3u);
                EXPECT_EQ(heard.front().what, "down");
                EXPECT_EQ(heard.back().what, "up");
                // A drag a frame over the second, each further along, the last at the offset.
                const std::size_t drags = heard.size() - 2;
                // One second at 30 frames gives about 30 drags. The range of 25 to 31 leaves room
                // at the ends without accepting a jump in a few big steps.
                EXPECT_GE(drags, 25u);
                EXPECT_LE(drags, 31u);
                // Index 0 is the down and index 1 the first drag, so comparing drags in pairs
                // starts at 2; the bound leaves out the up at the end.
                for (std::size_t i = 2; i + 1 < heard.size(); ++i) {
                    EXPECT_GT(heard[i].time, heard[i - 1].time) << "two drags in one frame";
                    EXPECT_GT(heard[i].at.x, heard[i - 1].at.x);
                }
                // The last drag is next to last in the list. Measured from the down, it must be
                // the whole offset of 90 and -30, with no rest lost to the shares per frame.
                const glm::vec2 moved = heard[heard.size() - 2].at - heard.front().at;
                EXPECT_FLOAT_EQ(moved.x, 90);
                EXPECT_FLOAT_EQ(moved.y, -30);
                // The finger is lifted where the last drag left it, without another move.
                EXPECT_EQ(heard.back().at, heard[heard.size() - 2].at);
                // The tolerance is for the rounding that builds up when 1/30 is added again and
                // again.
                EXPECT_GE(heard.back().time - heard.front().time, 1.0 - 1e-9);
            }
        }
        EXPECT_EQ(said, c.said);
        host::UserLines::ResetForTests();
    }
    TestReset::All();
}

// Writes down the clicks its object takes.
class ClickLog : public host::Component, public host::IPointerClickHandler {
public:
    // Counts clicks rather than noting that one came, so a double click or a click on the wrong
    // cell shows up.
    int clicks = 0;
    void OnPointerClick(host::PointerEventData&) override { ++clicks; }
};

// The cells of a list share one name: a pick clicks the cell that shows the text, not the first
// cell of that name.
TEST(ClientScriptTest, APickClicksTheCellShowingTheTextAmongCellsOfOneName) {
    struct Case {
        std::string script;
        // Expected clicks per cell, in the order in which the cells are made below.
        std::vector<int> clicks;
    };
    // The third script asks for 雪, which no cell shows as a whole: it picks 飘雪 because a text that
    // ends in the wanted one is enough. Its two picks click the third and then the second cell.
    const std::vector<Case> cases{
        {"pick Canvas/List 江湖\n", {0, 1, 0}},
        {"pick Canvas/List 古韵\n", {1, 0, 0}},
        {"pick Canvas/List 雪\npick Canvas/List 江湖\n", {0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TestReset::All();
        host::ManualClock clock;
        host::Engine engine(clock);
        host::Screen::ResetForTests();
        host::EventSystem::ForgetPresses();
        host::GameObject& canvas = PointerCanvas();
        host::GameObject& list = host::GameObject::Create("List", &canvas);
        list.AddComponent<host::RectTransform>().SetSizeDelta({400, 120});
        std::vector<ClickLog*> cells;
        const char* names[] = {"古韵", "江湖", "飘雪"};
        for (int i = 0; i < 3; ++i) {
            // All three cells have the path "Canvas/List/TpItem", so a plain click could not tell
            // them apart.
            host::GameObject& cell = host::GameObject::Create("TpItem", &list);
            auto& rect = cell.AddComponent<host::RectTransform>();
            rect.SetSizeDelta({100, 100});
            // Centres at -120, 0 and 120 with a width of 100 leave gaps of 20, so the cells do not
            // overlap and a press at one centre cannot hit another.
            rect.SetAnchoredPosition({-120.0f + 120.0f * static_cast<float>(i), 0});
            cell.AddComponent<host::Image>();
            cells.push_back(&cell.AddComponent<ClickLog>());
            // The text is on a child of the cell while the click handler is on the cell, so the
            // pick has to find the one and press the other.
            host::GameObject& label = host::GameObject::Create("TxtDesc", &cell);
            label.AddComponent<host::RectTransform>().SetSizeDelta({100, 20});
            label.AddComponent<host::Text>().text = names[i];
        }
        std::string error;
        auto script = ClientScript::Parse(c.script, error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script));
        runner.Start();
        for (int i = 0; i < 30 && !runner.Failed() && !runner.Finished(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        ASSERT_TRUE(runner.Finished());
        // The cells that were not asked for are checked as well, and must have 0 clicks.
        for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->clicks, c.clicks[i]) << names[i];
    }
    TestReset::All();
}

// A widget that falls down the screen, as a red packet does.
class Fall : public host::Component {
public:
    // Units per second, downwards; 0 keeps the widget where it is.
    float speed = 0;

protected:
    void Update() override {
        auto* rect = GetGameObject().GetComponent<host::RectTransform>();
        const auto dt = static_cast<float>(host::Engine::Require().Time().deltaTime);
        // Scaled by the frame's time: at 300 and 1/30 s the widget sinks 10 units a frame. A
        // RectTransform must be on the same object, since rect is used without a test.
        rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0, speed * dt));
    }
};

// A widget that starts above the screen is waited for until its centre stands on the screen, and a
// click then reaches it; a plain wait is over at once, and a click then is refused off the screen.
TEST(ClientScriptTest, AWaitInViewWaitsUntilAFallingWidgetStandsOnTheScreen) {
    struct Case {
        std::string script;
        float speed;
        int clicks;
        // The last line said. Earlier lines, such as the "done" of a wait, are not compared.
        std::string last;
    };
    // The point (640, 1250) follows from the setup: the screen's centre is at (640, 360), the
    // packet starts 900 above it at 1260, and one frame of 10 units brings it to 1250.
    const std::vector<Case> cases{
        {"waitinview Canvas/Packet 10\nclick Canvas/Packet\n", 300, 1, "script line 2: done"},
        {"wait Canvas/Packet 10\nclick Canvas/Packet\n", 300, 0,
         "script line 2: Canvas/Packet lies off the screen, at (640, 1250)"},
        {"waitinview Canvas/Packet 0.5\n", 0, 0, "script line 1: waited 0.5 s for Canvas/Packet in view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TestReset::All();
        std::vector<std::string> said;
        host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
        {
            host::ManualClock clock;
            host::Engine engine(clock);
            host::Screen::ResetForTests();
            host::EventSystem::ForgetPresses();
            // A switch for the whole process, not for this engine, so it is turned back once the
            // steps have run.
            host::SetRefuseOffScreenPresses(true);
            host::GameObject& canvas = PointerCanvas();
            host::GameObject& packet = host::GameObject::Create("Packet", &canvas);
            auto& rect = packet.AddComponent<host::RectTransform>();
            rect.SetSizeDelta({100, 100});
            // 900 above the centre, where the screen's top edge is at 360: the centre comes into
            // view after falling 540 units, 1.8 s at a speed of 300.
            rect.SetAnchoredPosition({0, 900});
            packet.AddComponent<host::Image>();
            ClickLog& log = packet.AddComponent<ClickLog>();
            packet.AddComponent<Fall>().speed = c.speed;
            std::string error;
            auto script = ClientScript::Parse(c.script, error);
            ASSERT_TRUE(script) << error;
            ScriptRunner runner(std::move(*script));
            runner.Start();
            // 15 s of frames, more than the longest wait of 10 s, so a wait that runs out does so
            // within the loop.
            for (int i = 0; i < 15 * 30 && !runner.Failed() && !runner.Finished(); ++i) {
                clock.Advance(1.0 / 30);
                engine.Step();
            }
            host::SetRefuseOffScreenPresses(false);
            EXPECT_EQ(log.clicks, c.clicks);
            // After a click the packet's centre must have come down to the top edge at 360 or
            // below it, which shows that the click did not land early. Without a click the bound
            // is merely its starting height.
            EXPECT_LE(rect.AnchoredPosition().y, c.clicks ? 360.0f : 900.0f);
            ASSERT_FALSE(said.empty());
            EXPECT_EQ(said.back(), c.last);
        }
        host::UserLines::ResetForTests();
    }
    TestReset::All();
}

// A screen built again beside the old one leaves two live objects at one path: the click's failure
// says so and tells the two apart, rather than naming the path as covering itself.
TEST(ClientScriptTest, AClickOnAPathOfTwoLiveObjectsSaysWhichWasFound) {
    // Two buttons of one name, size and parent lie exactly on top of each other, so a press meant
    // for the first is taken by the second.
    TestReset::All();
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        host::Screen::ResetForTests();
        host::EventSystem::ForgetPresses();
        host::GameObject& canvas = PointerCanvas();
        host::GameObject* buttons[2] = {};
        // A reference to the pointer, so that the array is filled; both objects are needed later
        // for their ids.
        for (host::GameObject*& button : buttons) {
            button = &host::GameObject::Create("BtnBreach", &canvas);
            button->AddComponent<host::RectTransform>().SetSizeDelta({100, 40});
            button->AddComponent<host::Image>();
            button->AddComponent<ClickLog>();
        }
        std::string error;
        auto script = ClientScript::Parse("click Canvas/BtnBreach\n", error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script));
        runner.Start();
        for (int i = 0; i < 30 && !runner.Failed() && !runner.Finished(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
        }
        EXPECT_TRUE(runner.Failed());
        // The search finds the button made first, and the one made after it covers it. The ids
        // differ from run to run, so the expected line is put together from the live objects,
        // inside the block where they still exist.
        EXPECT_EQ(said,
                  std::vector<std::string>{"script line 1: two live objects at Canvas/BtnBreach: the one "
                                           "found (object " +
                                           std::to_string(buttons[0]->GetInstanceID()) +
                                           ") is covered by the other (object " +
                                           std::to_string(buttons[1]->GetInstanceID()) + ")"});
    }
    host::UserLines::ResetForTests();
    TestReset::All();
}

// A click while the client waits for the server would land on the busy indicator's mask: the
// script waits for the indicator to go, as a player waits out the spinner, and clicks then.
TEST(ClientScriptTest, AClickWaitsForTheBusyIndicatorToGo) {
    TestReset::All();
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    {
        host::ManualClock clock;
        host::Engine engine(clock);
        host::Screen::ResetForTests();
        host::EventSystem::ForgetPresses();
        // The indicator, the UI manager and the resources keep state outside the engine, so they
        // are cleared before the UI root is built.
        ActivityIndicator::ResetForTests();
        UIManager::ResetForTests();
        host::Resources::ResetForTests();
        UIRoot::Build();
        // One frame is run on the fresh UI root before its layers are looked up.
        clock.Advance(1.0 / 30);
        engine.Step();
        host::GameObject* game = host::GameObject::Find("UIRoot/CanvasLayers/Game");
        ASSERT_NE(game, nullptr);
        host::GameObject& button = host::GameObject::Create("BtnEnter", game);
        button.AddComponent<host::RectTransform>().SetSizeDelta({100, 40});
        button.AddComponent<host::Image>();
        ClickLog& log = button.AddComponent<ClickLog>();
        // Shown before the runner starts, so the very first try to click meets the indicator.
        ActivityIndicator::ShowNetWaitingForASecond();
        // If the indicator were not up, the click would go through at once and the test would pass
        // without showing anything.
        ASSERT_TRUE(ActivityIndicator::IsShown());
        std::string error;
        auto script = ClientScript::Parse("click UIRoot/CanvasLayers/Game/BtnEnter\n", error);
        ASSERT_TRUE(script) << error;
        ScriptRunner runner(std::move(*script));
        runner.Start();
        bool clickedUnderTheIndicator = false;
        // 90 frames are 3 s of game time, in which the indicator has to go and the click has to
        // follow.
        for (int i = 0; i < 90 && !runner.Failed() && !runner.Finished(); ++i) {
            clock.Advance(1.0 / 30);
            engine.Step();
            // Looked at after each frame and kept once true, because at the end of the run the
            // indicator is gone and an early click could no longer be told from a late one.
            clickedUnderTheIndicator =
                clickedUnderTheIndicator || (log.clicks > 0 && ActivityIndicator::IsShown());
        }
        EXPECT_TRUE(runner.Finished()) << (said.empty() ? std::string() : said.back());
        // Exactly one click: the tries made while the script waits must not pile up into several.
        EXPECT_EQ(log.clicks, 1);
        EXPECT_FALSE(clickedUnderTheIndicator);
        EXPECT_FALSE(ActivityIndicator::IsShown());
    }
    host::UserLines::ResetForTests();
    ActivityIndicator::ResetForTests();
    TestReset::All();
}

}  // namespace

// The key step names a key the host reports; anything else is refused when the script is read.
TEST(ClientScriptTest, AKeyStepNamesAKeyTheHostReports) {
    // These lines are parsed without a newline at the end, so the test also shows that a last line
    // without one is read.
    struct Case {
        const char* line;
        bool parses;
    };
    // A name has to be one the host reports: G is taken while A is refused, and so is None. A
    // second name after a good one is refused too.
    const Case cases[] = {{"key Return", true}, {"key G", true},  {"key F12", true},   {"key", false},
                          {"key Nope", false},  {"key A", false}, {"key None", false}, {"key G G", false}};
    for (const Case& c : cases) {
        std::string error;
        const std::optional<ClientScript> script = ClientScript::Parse(c.line, error);
        EXPECT_EQ(script.has_value(), c.parses) << c.line << ": " << error;
        if (script && c.parses) {
            ASSERT_EQ(script->steps.size(), 1u);
            EXPECT_EQ(script->steps[0].kind, ScriptStep::Kind::Key);
        }
    }
}
