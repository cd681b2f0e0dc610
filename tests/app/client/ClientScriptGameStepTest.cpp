// The input script's step that opens a task's quest mini-game, as it parses and as a bad one is
// named.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ClientScript.h"

namespace {

TEST(ClientScriptGameStepTest, TheTaskIdIsTheStepsValueAndABadOneIsNamedByItsLine) {
    std::string error;
    const auto script = ClientScript::Parse("# the medicine game\ngame 45105\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 1u);
    EXPECT_EQ(script->steps[0].kind, ScriptStep::Kind::Game);
    EXPECT_EQ(script->steps[0].value, 45105);
    EXPECT_EQ(script->steps[0].line, 2);

    // A wrong number of arguments is answered with the step's form, an unusable id with the text
    // itself. 99999999999 is all digits but too large. In the last case a good first step does not
    // save the script, and the line named is 2.
    const std::pair<const char*, const char*> cases[] = {
        {"game\n", "script line 1: game TASK"},
        {"game 1 2\n", "script line 1: game TASK"},
        {"game 药\n", "script line 1: game needs a task id, not '药'"},
        {"sleep 1\ngame 99999999999\n", "script line 2: game needs a task id, not '99999999999'"},
    };
    for (const auto& [text, expected] : cases) {
        // Clearing the text keeps a message left by the case before from passing as this one's.
        error.clear();
        EXPECT_FALSE(ClientScript::Parse(text, error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
}

TEST(ClientScriptGameStepTest, QuestWindowAndChapterStepsNameTheirTaskAndABadOneIsNamedByItsLine) {
    std::string error;
    const auto script = ClientScript::Parse("taskwindow OPEN_SUBMITITEMPANEL 48201\nchapter 48220\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->steps[0].kind, ScriptStep::Kind::TaskWindow);
    // The window name goes into the text and the task id into the value, so both arguments travel
    // in one step.
    EXPECT_EQ(script->steps[0].text, "OPEN_SUBMITITEMPANEL");
    EXPECT_EQ(script->steps[0].value, 48201);
    EXPECT_EQ(script->steps[1].kind, ScriptStep::Kind::Chapter);
    EXPECT_EQ(script->steps[1].value, 48220);

    // "taskwindow 48201" has one argument instead of two, so it gets the form, even though that
    // argument would be a valid id.
    const std::pair<const char*, const char*> cases[] = {
        {"taskwindow 48201\n", "script line 1: taskwindow NAME TASK"},
        {"taskwindow OPEN_QUESTLOCALPANEL 药\n", "script line 1: taskwindow needs a task id, not '药'"},
        {"chapter\n", "script line 1: chapter TASK"},
        {"chapter 1 2\n", "script line 1: chapter TASK"},
    };
    for (const auto& [text, expected] : cases) {
        error.clear();
        EXPECT_FALSE(ClientScript::Parse(text, error)) << text;
        EXPECT_EQ(error, expected) << text;
    }
}

}  // namespace
