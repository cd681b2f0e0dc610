// The input script's reader: every step's form, and the line a bad one is named by.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientScript.h"

namespace {

TEST(ClientScript, StepsReadInOrderWithTheirLines) {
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
    EXPECT_EQ(script->steps[2].text, "你好 世界");
    EXPECT_EQ(script->steps[3].dy, -120.5f);
    const ScriptStep& tap = script->steps[4];
    EXPECT_EQ(tap.line, 7);
    EXPECT_EQ(tap.dx, 723);
    EXPECT_EQ(tap.dy, 204.5f);
    EXPECT_EQ(script->steps[6].text, "完成");
}

TEST(ClientScript, ABadStepIsNamedByItsLine) {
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
        {"hop B\n", "script line 1: unknown step 'hop'"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ClientScript::Parse(text, error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << text << " -> " << error;
    }
}

}  // namespace
