// The command line's world trace option: a world id (0 the hero) or a clear error; the help's
// script steps and exit statuses.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ClientOptions.h"
#include "ClientScript.h"

namespace {

TEST(ClientOptionsTest, TheAnimationTraceTakesAWorldIdOrExplainsWhatItNeeds) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::int32_t> id;
        std::string error;
    };
    // The refused text is added in quotes by each case. A missing value has nothing to quote, so
    // its message stops before the comma.
    const std::string needs = "--trace-anim needs a world id (0 the hero), not ";
    // The whole text has to be a number from 0 up: 12x is refused rather than read as 12, and
    // 99999999999 is refused because it exceeds 2147483647, the largest 32-bit id. Leaving the
    // option out is no error and gives no id, which is distinct from id 0.
    const std::vector<Case> cases{
        {{"--trace-anim", "0"}, 0, ""},
        {{"--dump-world", "--trace-anim", "8001"}, 8001, ""},
        {{"--dump-world"}, std::nullopt, ""},
        {{"--trace-anim"}, std::nullopt, "--trace-anim needs a world id"},
        {{"--trace-anim", "-1"}, std::nullopt, needs + "'-1'"},
        {{"--trace-anim", "hero"}, std::nullopt, needs + "'hero'"},
        {{"--trace-anim", "12x"}, std::nullopt, needs + "'12x'"},
        {{"--trace-anim", "99999999999"}, std::nullopt, needs + "'99999999999'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::string error;
        const std::optional<ClientOptions> options = ParseClientOptions(c.args, error);
        EXPECT_EQ(error, c.error);
        // Options come back exactly when no error is expected. Being fatal, this also stops the
        // test at the first case that breaks the rule.
        ASSERT_EQ(options.has_value(), c.error.empty());
        if (options) {
            EXPECT_EQ(options->traceAnim, c.id);
        }
    }
    EXPECT_NE(std::string(ClientUsage()).find("--trace-anim ID"), std::string::npos);
}

// The help, with its line breaks and indents read as single spaces.
std::string FlatUsage() {
    // Extraction by word skips any run of spaces and newlines, so a phrase is found even where the
    // help wraps it. Each word is followed by one space, the last included, so searched phrases
    // must use single spaces.
    std::istringstream in(ClientUsage());
    std::string flat, word;
    while (in >> word) flat += word + " ";
    return flat;
}

TEST(ClientOptionsTest, ThePicturesFolderIsTakenAsGivenAndNeedsAFolder) {
    std::string error;
    const std::optional<ClientOptions> given =
        ParseClientOptions({"--package", "pkg", "--data", "data", "--pictures", "shots/here"}, error);
    ASSERT_TRUE(given) << error;
    // The relative path comes back as typed, neither made absolute nor joined to the data folder.
    EXPECT_EQ(given->pictures, std::optional<std::string>("shots/here"));
    const std::optional<ClientOptions> none =
        ParseClientOptions({"--package", "pkg", "--data", "data"}, error);
    ASSERT_TRUE(none) << error;
    // The absent option stays empty instead of being filled with a default, so the code that uses
    // it can tell the two apart.
    EXPECT_FALSE(none->pictures) << "the data folder's pictures/ then";
    EXPECT_FALSE(ParseClientOptions({"--pictures"}, error));
    EXPECT_NE(error.find("--pictures needs a folder"), std::string::npos) << error;
    EXPECT_NE(std::string(ClientUsage()).find("--pictures DIR"), std::string::npos);
}

TEST(ClientOptionsTest, TheHelpNamesEveryScriptStepTheShippedScriptsUseAndTheExitStatuses) {
    using Kind = ScriptStep::Kind;
    // A step kind used by a shipped script needs an entry here together with its wording in the
    // help, or the test fails. The joystick's release is searched with its comma, which keeps it
    // apart from the form "release PATH".
    const std::map<Kind, std::string> forms{
        {Kind::Wait, "wait PATH [S]"},
        {Kind::WaitInView, "waitinview PATH [S]"},
        {Kind::Expect, "expect PATH TEXT"},
        {Kind::Click, "click PATH"},
        {Kind::Pick, "pick PATH TEXT"},
        {Kind::Type, "type PATH TEXT"},
        {Kind::Drag, "drag PATH DX DY"},
        {Kind::Sleep, "sleep S"},
        {Kind::Notify, "notify NAME [INT]"},
        {Kind::Tap, "tap X Y"},
        {Kind::TapGround, "tapground X Z"},
        {Kind::Back, "back (the device's back key)"},
        {Kind::Press, "press PATH"},
        {Kind::Release, "release PATH"},
        {Kind::Hold, "hold PATH S"},
        {Kind::Swipe, "swipe PATH DX DY S"},
        {Kind::Rub, "rub PATH DX DY S"},
        {Kind::Attack, "attack"},
        {Kind::Skill, "skill SLOT [X Z]"},
        {Kind::Joystick, "joystick X Y"},
        {Kind::JoystickRelease, "release,"},
        {Kind::Jump, "jump"},
        {Kind::Auto, "auto on|off"},
        {Kind::Game, "game TASK"},
        {Kind::TaskWindow, "taskwindow NAME TASK"},
        {Kind::Chapter, "chapter TASK"},
        {Kind::Stroke, "stroke PATH PATH..."},
        {Kind::Accel, "accel X Y Z"},
        {Kind::Task, "task ID"},
        {Kind::Pinch, "pinch PATH D"},
        {Kind::Wheel, "wheel D"},
        {Kind::MapTap, "maptap X Y"},
        {Kind::Key, "key NAME"},
    };
    const std::string usage = FlatUsage();
    for (const auto& [kind, form] : forms) EXPECT_NE(usage.find(form), std::string::npos) << form;

    // The count guards against a hollow pass: with no script found the loop would check nothing
    // and still succeed.
    int scripts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "demo")) {
        if (entry.path().extension() != ".script") continue;
        ++scripts;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        const std::optional<ClientScript> script = ClientScript::Parse(text.str(), error);
        // A script that does not parse ends the test here with its path and the parser's message,
        // before its steps are read.
        ASSERT_TRUE(script) << entry.path() << ": " << error;
        for (const ScriptStep& step : script->steps)
            EXPECT_TRUE(forms.count(step.kind)) << entry.path() << " line " << step.line;
    }
    EXPECT_GT(scripts, 0);

    // The space in front of 1 and 2 makes the digit a word of its own, so a longer number ending
    // in that digit does not match.
    for (const char* status : {"exit status: 0 ", " 1 the package is broken", " 2 a usage error"})
        EXPECT_NE(usage.find(status), std::string::npos) << status;
}

}  // namespace
