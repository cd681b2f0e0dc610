/*
 * Exercises the two logging gates, the console that mirrors the log to a stream, and the keyboard
 * shortcut registry. The gates, the log and the registry are static, so the fixture's destructor
 * and the reset calls in the tests put them back. DebugUtil and Debuger each have their own switch
 * and both write into host::Log, where the fixture's subscriber collects what got through.
 * LogConsole::Open opens both gates and copies log lines to the given stream until Close.
 * Shortcuts run from KeyboardManager::update, which one test drives through real engine frames.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "base/log/DebugUtil.h"
#include "base/log/Debuger.h"
#include "base/log/DevSwitch.h"
#include "base/log/KeyboardManager.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Component.h"
#include "host/scene/DebugDraw.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "util/log/LogConsole.h"

namespace {

// Records each log line as "Kind: message", so one vector comparison checks the text, the kind and
// the order together.
class LogGateTest : public ::testing::Test {
protected:
    LogGateTest() {
        host::Log::ResetForTests();
        // The callback holds a pointer to this fixture, so the destructor must reset the log
        // before the fixture is gone.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType type) {
            logged.push_back(std::string(host::Log::TypeName(type)) + ": " + message);
        });
    }
    // The console goes first, because it refers to a stream that belongs to the test body; the
    // gates are then shut for the next test.
    ~LogGateTest() override {
        LogConsole::Close();
        DebugUtil::isDebug = false;
        DebugUtil::target = DebugUtil::CONSOLE;
        Debuger::EnableLog = false;
        host::Log::ResetForTests();
    }
    std::vector<std::string> logged;
};

TEST_F(LogGateTest, ClosedGatesWriteNothing) {
    // Even the error level is held back while the gate is closed.
    for (int level : {DebugUtil::ERROR, DebugUtil::WARNING, DebugUtil::INFO}) DebugUtil::log("x", level);
    Debuger::Log("play bgm town");
    Debuger::LogError("table");
    EXPECT_TRUE(logged.empty());
}

TEST_F(LogGateTest, AnOpenGateWritesEachLevelAsItsKind) {
    DebugUtil::isDebug = true;
    DebugUtil::log("e", DebugUtil::ERROR);
    DebugUtil::log("w", DebugUtil::WARNING);
    DebugUtil::log("i", DebugUtil::INFO);
    DebugUtil::log("default");
    // Levels outside the three known ones, above or below, are dropped even with the gate open.
    // Leaving the level out writes a plain log line.
    DebugUtil::log("unknown level", 3);
    DebugUtil::log("negative level", -1);
    EXPECT_EQ(logged, (std::vector<std::string>{"Error: e", "Warning: w", "Log: i", "Log: default"}));

    logged.clear();
    // The open gate is not enough: the target must also be the console, or nothing reaches the
    // log.
    DebugUtil::target = DebugUtil::RUNTIME;
    DebugUtil::log("not to the console", DebugUtil::ERROR);
    EXPECT_TRUE(logged.empty());

    // Debuger has a switch of its own. The DebugUtil target is still RUNTIME here and does not
    // hold these lines back.
    Debuger::EnableLog = true;
    Debuger::Log("play bgm town");
    Debuger::LogError("套装表错误");
    EXPECT_EQ(logged, (std::vector<std::string>{"Log: play bgm town", "Error: 套装表错误"}));
}

TEST_F(LogGateTest, TheConsoleOpensBothGatesAndCopiesEveryLine) {
    std::ostringstream out;
    LogConsole::Open(out);
    LogConsole::Open(out);  // still one copy
    EXPECT_TRUE(LogConsole::IsOpen());
    DebugUtil::log("协议id：5000 解析异常", DebugUtil::ERROR);
    Debuger::Log("play bgm town");
    // The stack trace follows its message on a line of its own.
    host::Log::Write(host::LogType::Exception, "boom", "at MainLoop");
    EXPECT_EQ(out.str(), "Error: 协议id：5000 解析异常\nLog: play bgm town\nException: boom\nat MainLoop\n");

    LogConsole::Close();
    EXPECT_FALSE(LogConsole::IsOpen());
    DebugUtil::log("after", DebugUtil::ERROR);
    host::Log::Info("host line");
    EXPECT_EQ(out.str().find("after"), std::string::npos);
    EXPECT_EQ(out.str().find("host line"), std::string::npos);
}

TEST_F(LogGateTest, TheConsoleShowsControlBytesAndWritesEachMessageWhole) {
    std::ostringstream out;
    LogConsole::Open(out);
    // The escape byte 1b and the delete byte 7f must appear as visible codes, so that a chat text
    // cannot steer the terminal. The Chinese characters pass through unchanged.
    host::Log::Info("chat: [世界] 坏\x1b[2J\x7f");
    // The length of 15 is needed because a string built from the literal alone would end at the
    // zero byte: 4 + 1 + 3 + 1 + 6. A line break inside a message is written as \n, so one message
    // cannot pass for two, while the breaks of the stack trace are kept.
    host::Log::Write(host::LogType::Exception, std::string("name\0cut\nforged", 15), "at A\nat B\x1b");
    EXPECT_EQ(out.str(),
              "Log: chat: [世界] 坏\\x1b[2J\\x7f\n"
              "Exception: name\\0cut\\nforged\nat A\nat B\\x1b\n");
    LogConsole::Close();
}

TEST(KeyboardManagerTest, KeysRegisterOnceAndNeverFire) {
    KeyboardManager::ResetForTests();
    int fired = 0;
    KeyboardManager::registerKey(KeyCode::F1, [&] { ++fired; });
    KeyboardManager::registerKey(KeyCode::KeypadEnter, [&] { ++fired; });
    // Caught by hand because the exception's text is checked as well as its type.
    try {
        KeyboardManager::registerKey(KeyCode::F1, [] {});
        FAIL() << "a duplicate key is refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "duplicate key @F1");
    }
    EXPECT_EQ(KeyboardManager::keyCodeList(), (std::vector<KeyCode>{KeyCode::F1, KeyCode::KeypadEnter}));
    KeyboardManager::update();
    EXPECT_EQ(fired, 0);
    KeyboardManager::unregisterKey(KeyCode::F1);
    // Removing a key that is no longer registered does nothing.
    KeyboardManager::unregisterKey(KeyCode::F1);
    EXPECT_EQ(KeyboardManager::keyCodeList(), (std::vector<KeyCode>{KeyCode::KeypadEnter}));
    EXPECT_EQ(KeyboardManager::m_dict().size(), 1u);
    EXPECT_EQ(KeyCodeName(KeyCode::F12), "F12");
    EXPECT_EQ(KeyCodeName(KeyCode::Return), "Return");
    EXPECT_EQ(KeyCodeName(KeyCode::X), "X");
}

// Puts the keyboard step inside the engine's frame: Step runs this Update, which polls the
// registered keys.
class KeyPoll : public host::Component {
public:
    void Update() override { KeyboardManager::update(); }
};

// The frame's keyboard step runs a shortcut for its key's press, once, and only in a build with the
// developer tools while the developer switch is on.
TEST(KeyboardManagerTest, APressFiresItsShortcutOnlyWithTheDeveloperSwitchOn) {
    KeyboardManager::ResetForTests();
    DevSwitch::ResetForTests();
    host::Input::ResetForTests();
    {
        host::ManualClock clock;
        host::Engine engine{clock};
        host::GameObject::Create("poll").AddComponent<KeyPoll>();
        int fired = 0;
        KeyboardManager::registerKey(KeyCode::F5, [&] { ++fired; });
        // One press followed by three frames: a shortcut that fired per frame would count 3, not
        // 1.
        const auto press = [&](host::KeyCode key) {
            host::Input::PressKey(key);
            for (int frame = 0; frame < 3; ++frame) {
                clock.Advance(0.1);
                engine.Step();
            }
        };
        press(host::KeyCode::F5);
        EXPECT_EQ(fired, 0);
        DevSwitch::Set(true);
        // F6 has no shortcut. Its three frames also show that the F5 press made while the switch
        // was off is not saved up and run later.
        press(host::KeyCode::F6);
        EXPECT_EQ(fired, 0);
        press(host::KeyCode::F5);
#if CLIENT_DEV_TOOLS
        EXPECT_TRUE(DevSwitch::On());
        EXPECT_EQ(fired, 1);
#else
        // Without the developer tools the earlier Set(true) has no effect, so the shortcut stays
        // silent.
        EXPECT_FALSE(DevSwitch::On());
        EXPECT_EQ(fired, 0);
#endif
    }
    EXPECT_EQ(KeyCodeByName("F11"), KeyCode::F11);
    // Unknown names and keys without a host counterpart give an empty optional, not a default key.
    EXPECT_EQ(KeyCodeByName("None"), std::nullopt);
    EXPECT_EQ(HostKeyOf(KeyCode::A), std::nullopt);
    KeyboardManager::ResetForTests();
    DevSwitch::ResetForTests();
    host::Input::ResetForTests();
}

TEST_F(LogGateTest, RaysAreKeptOnlyWhenTheGateIsOpen) {
    // The list of rays is static and the fixture does not clear it, so the test empties it at both
    // ends.
    host::DebugDraw::ResetForTests();
    DebugUtil::drawRay({0, 0, 0}, {0, 0, 1}, {1, 0, 0, 1}, 2);
    EXPECT_TRUE(host::DebugDraw::Rays().empty());
    DebugUtil::isDebug = true;
    DebugUtil::drawRay({0, 1, 0}, {1, 0, 0}, {0, 1, 0, 1}, 2);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(host::DebugDraw::Rays().size(), 1u);
    EXPECT_EQ(host::DebugDraw::Rays()[0].direction, glm::vec3(1, 0, 0));
    host::DebugDraw::ResetForTests();
}

}  // namespace
