// The input script's hero controls: the attack and skill buttons, the joystick, the jump button and
// the automatic-battle switch, as they parse and as a bad one is named.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ClientScript.h"

namespace {

using Kind = ScriptStep::Kind;

// Parses one-line scripts and compares the fields a control can fill, so a value that lands in a
// field it should leave empty also fails.
TEST(ClientScriptHeroStepsTest, EachControlParsesIntoItsStep) {
    struct Case {
        const char* line;
        Kind kind;
        // The skill's slot, or 1 and 0 for auto on and off. The other controls must leave it
        // empty, which is not the same as 0.
        std::optional<int> value;
        // True when a skill line gives its two coordinates; "skill 2" and "skill 6 -1.239 2.5"
        // differ here.
        bool aimed;
        // Shared by the aimed skill and the joystick; a step without coordinates must hold 0 in
        // both.
        float dx, dy;
    };
    const Case cases[] = {
        {"attack", Kind::Attack, std::nullopt, false, 0, 0},
        {"skill 2", Kind::Skill, 2, false, 0, 0},
        {"skill 6 -1.239 2.5", Kind::Skill, 6, true, -1.239f, 2.5f},
        {"joystick 0.5 -1", Kind::Joystick, std::nullopt, false, 0.5f, -1},
        {"release", Kind::JoystickRelease, std::nullopt, false, 0, 0},
        {"jump", Kind::Jump, std::nullopt, false, 0, 0},
        {"auto on", Kind::Auto, 1, false, 0, 0},
        {"auto off", Kind::Auto, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto script = ClientScript::Parse(std::string(c.line) + "\n", error);
        ASSERT_TRUE(script) << c.line << ": " << error;
        // Stops here on a wrong count, because steps[0] is read next.
        ASSERT_EQ(script->steps.size(), 1u) << c.line;
        const ScriptStep& step = script->steps[0];
        EXPECT_EQ(step.kind, c.kind) << c.line;
        EXPECT_EQ(step.value, c.value) << c.line;
        EXPECT_EQ(step.aimed, c.aimed) << c.line;
        EXPECT_FLOAT_EQ(step.dx, c.dx) << c.line;
        EXPECT_FLOAT_EQ(step.dy, c.dy) << c.line;
    }
}

// One word stands for two kinds of step: with a path it lifts the finger from that widget, and
// alone it lets go of the joystick.
TEST(ClientScriptHeroStepsTest, ReleaseWithAPathStillLiftsAFinger) {
    std::string error;
    const auto script = ClientScript::Parse("release UI/Button\nrelease\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->steps[0].kind, Kind::Release);
    EXPECT_EQ(script->steps[0].path, "UI/Button");
    EXPECT_EQ(script->steps[1].kind, Kind::JoystickRelease);
}

// Wrong counts answer with the usage text, wrong values with the word that was refused. "skill 1
// 2" is a usage error because a lone coordinate is neither form, and the "sleep 1" case shows that
// the line number is counted.
TEST(ClientScriptHeroStepsTest, ABadControlIsNamedByItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"attack 1\n", "script line 1: attack takes nothing more"},
        {"jump high\n", "script line 1: jump takes nothing more"},
        {"skill\n", "script line 1: skill SLOT [X Z]"},
        {"skill 1 2\n", "script line 1: skill SLOT [X Z]"},
        {"skill 0\n", "script line 1: skill needs a slot from 1 to 6, not '0'"},
        {"skill 7 1 1\n", "script line 1: skill needs a slot from 1 to 6, not '7'"},
        {"skill 1 nan 2\n", "script line 1: skill needs two numbers, not 'nan' '2'"},
        {"joystick 1\n", "script line 1: joystick X Y"},
        {"sleep 1\njoystick 1 inf\n", "script line 2: joystick needs two numbers"},
        {"auto\n", "script line 1: auto on|off"},
        {"auto maybe\n", "script line 1: auto on|off"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ClientScript::Parse(text, error)) << text;
        // rfind with position 0 can match at the start alone, so this is a prefix test: the
        // message may go on after the expected text, as it may for "joystick needs two numbers".
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " -> " << error;
    }
}

}  // namespace
