/*
 * Runs the developer tools inside a small engine and inspects what they draw, log and write to
 * disk. A fixture clears the shared state of the log, interface, input and screen, and points the
 * application at a temporary folder. Tests then add a component, step frames by hand and read the
 * controls recorded for the last interface event. Screen size, platform and key presses are set
 * before the frame that is meant to react to them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/capture/Capture.h"
#include "host/gui/Gui.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "support/FileText.h"
#include "support/TestFolder.h"
#include "util/devtools/AVRecorder.h"
#include "util/devtools/ConsoleDebuggerDisplay.h"
#include "util/devtools/DebugLog.h"
#include "util/devtools/DllTest.h"
#include "util/devtools/TestComponents.h"
#include "util/log/Logger.h"

namespace {

namespace fs = std::filesystem;
using host::Gui;
using host::GuiControl;
using host::GuiKind;

// Picks the controls of one kind out of the last event, in drawing order. It returns copies, so a
// result can still be read after later frames.
std::vector<GuiControl> Of(GuiKind kind) {
    std::vector<GuiControl> found;
    for (const GuiControl& control : Gui::LastEvent()) {
        if (control.kind == kind) found.push_back(control);
    }
    return found;
}

class DevToolsTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const fs::path folder = fs::temp_directory_path() / ("devtools-test-" + std::to_string(::getpid()));
    // The clock is declared before the engine because the engine is built from it, and members are
    // built in declaration order.
    host::ManualClock clock;
    host::Engine engine{clock};

    // The engine member already exists when this body runs. The folder is removed before it is
    // created, so pictures left by an earlier run cannot satisfy a later check.
    DevToolsTest() {
        host::Log::ResetForTests();
        Logger::ResetForTests();
        Gui::ResetForTests();
        host::Input::ResetForTests();
        host::Screen::ResetForTests();
        DebugLog::ResetForTests();
        test::RemoveTree(folder);
        fs::create_directories(folder / "data");
        fs::create_directories(folder / "persistent");
        host::Application::SetDataPath(folder / "data");
        host::Application::SetPersistentDataPath(folder / "persistent");
    }
    ~DevToolsTest() override {
        host::Log::ResetForTests();
        Logger::ResetForTests();
        test::RemoveTree(folder);
    }
    // The clock moves before the step, so the step sees 0.1 s passed. Checks on figures such as
    // the frame rate rest on this length.
    void Frame() {
        clock.Advance(0.1);
        engine.Step();
    }
};

TEST_F(DevToolsTest, TheLoggersButtonTogglesTheListAndAnErrorOpensIt) {
    // The expected rectangles belong to this size: the button starts at x 500, and the open list
    // fills 1000 by 600.
    host::Screen::SetResolution(1000, 600);
    Logger& logger = host::GameObject::Create("Logger").AddComponent<Logger>();
    Frame();
    const auto buttons = Of(GuiKind::Button);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].text, "Open/Close");
    EXPECT_EQ(buttons[0].rect, (host::GuiRect{500, 10, 100, 50}));
    EXPECT_EQ(Of(GuiKind::Area).at(0).rect, (host::GuiRect{500, 10, 100, 300}));
    EXPECT_TRUE(Of(GuiKind::ScrollView).empty()) << "the list starts closed";

    ASSERT_TRUE(Gui::PressButton("Open/Close"));
    Frame();
    EXPECT_TRUE(logger.openLog);
    ASSERT_EQ(Of(GuiKind::ScrollView).size(), 1u);
    EXPECT_EQ(Of(GuiKind::ScrollView)[0].rect, (host::GuiRect{0, 0, 1000, 600}));
    ASSERT_TRUE(Gui::PressButton("Open/Close"));
    Frame();
    EXPECT_FALSE(logger.openLog);

    // A warning is written to the log file but neither opens the list nor appears in it; an error
    // does both, as the checks further down show.
    host::Log::Warning("careful");
    Frame();
    EXPECT_FALSE(logger.openLog);
    EXPECT_NE(test::ReadFile(logger.outpath()).find("careful"), std::string::npos)
        << "the warning reaches the file";
    host::Log::Error("boom");
    Frame();
    EXPECT_TRUE(logger.openLog);
    const auto labels = Of(GuiKind::Label);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(labels.empty());
    for (const GuiControl& label : labels) {
        EXPECT_EQ(label.text.find("careful"), std::string::npos) << "the warning stays off the list";
        EXPECT_EQ(label.fontSize, 26);
        EXPECT_EQ(label.textColor, glm::vec4(1, 0, 0, 1));
        EXPECT_FALSE(label.background);
        EXPECT_EQ(label.color, glm::vec4(1, 0, 0, 1));
    }
    EXPECT_EQ(labels.back().text, "<color=red>Error:boom</color>");
}

TEST_F(DevToolsTest, TheLoggersListShowsTheLast21Lines) {
    host::GameObject::Create("Logger").AddComponent<Logger>().openLog = true;
    Frame();  // the logger's first frame logs its path
    for (int i = 0; i < 25; ++i) host::Log::Info("line " + std::to_string(i));
    Frame();
    const auto labels = Of(GuiKind::Label);
    ASSERT_EQ(labels.size(), 21u);
    EXPECT_EQ(labels.back().text, "<color=yellow>Log:line 24</color>");
}

TEST_F(DevToolsTest, DebugLogOnAMobileScreenOf590DpiDrawsAt500By140WithFont28) {
    host::Screen::SetPlatform(host::RuntimePlatform::Android);
    host::Screen::SetDpi(590);
    host::GameObject::Create("DebugLog").AddComponent<DebugLog>();
    // Six frames of 0.1 s pass the half second, and frames of that length give the 10.00 in the
    // text.
    for (int i = 0; i < 6; ++i) Frame();  // the figures refresh after half a second
    const auto fields = Of(GuiKind::TextField);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].rect, (host::GuiRect{0, 0, 500, 140}));
    EXPECT_EQ(fields[0].fontSize, 28);
    EXPECT_EQ(Gui::button().fontSize, 28);
    // The core count depends on the machine, so the test asks for a positive number and builds the
    // expected text from it.
    EXPECT_GT(DebugLog::_pc, 0);
    EXPECT_NE(fields[0].text.find("核心数:" + std::to_string(DebugLog::_pc)), std::string::npos);
    EXPECT_NE(fields[0].text.find("\nFPS: 10.00\ndpi:590"), std::string::npos) << fields[0].text;
}

TEST_F(DevToolsTest, DebugLogOnADesktopKeepsItsDefaultSize) {
    host::Screen::SetDpi(590);
    host::GameObject::Create("DebugLog").AddComponent<DebugLog>();
    Frame();
    // The dpi is the same 590 as in the Android test, yet size and font are half as large, so dpi
    // alone does not enlarge the display.
    EXPECT_EQ(Of(GuiKind::TextField).at(0).rect, (host::GuiRect{0, 0, 250, 70}));
    EXPECT_EQ(Of(GuiKind::TextField).at(0).fontSize, 14);
}

TEST_F(DevToolsTest, TheConsoleShowsEveryMessageWhileEnabledAndDrawsOnlyWhenAsked) {
    host::GameObject& object = host::GameObject::Create("Console");
    ConsoleDebuggerDisplay& console = object.AddComponent<ConsoleDebuggerDisplay>();
    host::Log::Warning("one");
    // The stack text passed here must not show up in the collected log, which takes the message
    // and a line break.
    host::Log::Write(host::LogType::Error, "two", "stack");
    Frame();
    EXPECT_EQ(console.m_logs, "one\ntwo\n");
    EXPECT_TRUE(Of(GuiKind::ScrollView).empty());
    console.Log = true;
    Frame();
    ASSERT_EQ(Of(GuiKind::Label).size(), 1u);
    EXPECT_EQ(Of(GuiKind::Label)[0].text, "one\ntwo\n");
    // Disabling stops the collecting, not just the drawing: the third message is missing from the
    // text while the first two stay.
    console.SetEnabled(false);
    host::Log::Info("three");
    Frame();
    EXPECT_EQ(console.m_logs, "one\ntwo\n");
}

TEST_F(DevToolsTest, AfterTheCKeyThreeFramesGiveThreePngsInsideTheDataFolder) {
    host::Screen::SetResolution(32, 16);
    AVRecorder& recorder = host::GameObject::Create("Recorder").AddComponent<AVRecorder>();
    Frame();
    EXPECT_FALSE(recorder.IsRecording());
    // The key toggles recording. Numbering starts at 0 with the frame that sees the press, so
    // three frames give captures 0 to 2.
    host::Input::PressKey(host::KeyCode::C);
    Frame();
    Frame();
    Frame();
    for (int n = 0; n < 3; ++n) {
        const fs::path path = folder / "data" / "Screenshots" / ("capture" + std::to_string(n) + ".png");
        EXPECT_EQ(AVRecorder::FramePath(n), path);
        const auto picture = host::Capture::ReadPng(path);
        ASSERT_TRUE(picture.has_value()) << path;
        EXPECT_EQ(picture->width, 32);
        EXPECT_EQ(picture->height, 16);
    }
    EXPECT_FALSE(fs::exists(folder / "data" / "Screenshots" / "capture3.png"));
    EXPECT_FALSE(fs::exists(folder / "Screenshots")) << "nothing beside the data folder";
    host::Input::PressKey(host::KeyCode::C);
    Frame();
    Frame();
    EXPECT_FALSE(recorder.IsRecording());
    // Number 3 is left open here; the check is that two frames after the second press do not reach
    // number 4.
    EXPECT_FALSE(fs::exists(folder / "data" / "Screenshots" / "capture4.png"));
}

TEST_F(DevToolsTest, TheDesktopFileDialogChoosesNothing) {
    OpenFileName record;
    EXPECT_FALSE(DllTest::GetOpenFileName(record));
    EXPECT_FALSE(DllTest::GetOpenFileName1(record));
}

}  // namespace

namespace {

TEST_F(DevToolsTest, QualityColoursAreTheFiveKnownOnes) {
    // Codes exist for 1 to 5, and 0 and 6 are the nearest values outside that range.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "6e7b83"}, {2, "009a10"}, {3, "1f64f6"}, {4, "712bca"}, {5, "e09b01"}, {0, ""}, {6, ""}};
    for (const auto& [quality, colour] : cases) EXPECT_EQ(ColorTool::getColor(quality), colour) << quality;
}

TEST_F(DevToolsTest, TestRotTurnsItsObjectEachFrame) {
    host::GameObject& object = host::GameObject::Create("Spin");
    // The angle is a turn per frame, not per second: two frames of 0.1 s give 6 degrees around y.
    object.AddComponent<TestRot>().angle = 3;
    Frame();
    Frame();
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 6, 1e-3);
}

}  // namespace
